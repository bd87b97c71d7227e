/*
 * Runs one visit to a puzzle level: it builds the level from its template, gathers items and chat
 * points in one walk, and brings the items back to their saved state. After that it works through
 * messages: it answers the target list, saves on finds and on the end of the level, and announces
 * start and end itself. The item list filled in OnCreate is the shared state that restoring,
 * saving and target selection all walk.
 */
#include "modes/puzzle/puzzle_game_root_script.h"

#include "data/rules/stats_manager.h"
#include "engine/content/templates.h"
#include "engine/core/error.h"
#include "engine/input/touches.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/streams/stream.h"
#include "framework/assets/data_object.h"
#include "framework/messages/event_message.h"
#include "modes/puzzle/puzzle_chat.h"
#include "modes/puzzle/puzzle_items.h"
#include "modes/puzzle/puzzle_target_list.h"

namespace modes {

using framework::EventMessage;
using framework::EventType;
using framework::FindingType;

void PuzzleGameRootScript::ForAllChild(engine::Object& parent, const std::function<void(engine::Object&)>& action) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        engine::Object& child = parent.ChildAt(i);
        action(child);
        if (child.childCount() > 0) ForAllChild(child, action);
    }
}

float PuzzleGameRootScript::PlayCamSize(glm::vec2 screen, float originSize) {
    // A screen of 1080 x 2400 gives 0.45 and plays at kNarrowCamSize; 1080 x 1920 gives 0.5625 and
    // keeps the camera's own size. Exactly 0.5 counts as narrow. The height test comes first so
    // that a zero height never divides.
    return screen.y > 0 && screen.x / screen.y <= 0.5f ? kNarrowCamSize : originSize;
}

void PuzzleGameRootScript::OnCreate() {
    engine::Runtime& rt = runtime();
    currentGame_ = data::PuzzleGameLevelInfo::currentLevelInfo(rt);
    if (!currentGame_) throw engine::UsageError(object().path() + ": no puzzle level is loaded");
    chatPoints_ = std::make_shared<PuzzleChatPoints>();

    auto* templates = framework::AddressableAsset_Template::Library(rt);
    if (!templates) throw engine::UsageError(object().path() + ": no template library is set");
    engine::Object& parent = root ? *root : object();
    engine::Object& level = templates->InstantiateUnder(currentGame_->levelTemplate, parent);

    ForAllChild(level, [this](engine::Object& o) {
        if (auto* item = o.Get<PuzzleGameItemScript>()) actionableItems_.emplace_back(item);
        if (auto* chat = o.Get<PuzzleGameChatCell>()) chatPoints_->cells.emplace_back(chat);
    });
    // All items are reset before any record is applied, because InitItem overwrites the very
    // fields that RestoreStatus sets.
    for (const auto& item : actionableItems_) item->InitItem();
    Restore();

    Receive<EventMessage>()
        .Where([](const EventMessage& m) {
            return m.type == EventType::SceneObjectInit && m.senderName.starts_with(kTargetListPrefix);
        })
        .First()
        .Subscribe(*this, [this](const EventMessage& m) {
            engine::Object* list = m.sender.object();
            // Targets are collected when the list's message arrives, not when this handler is set
            // up. Restore has already run by then, so the list receives items that know whether
            // they were found on an earlier visit.
            if (auto* script = list ? list->Get<PuzzleGameItemScrollViewInitScript>() : nullptr)
                script->SetItems(Targets(), currentGame_->itemInfos);
        });
    Receive<EventMessage>()
        .Where([](const EventMessage& m) { return m.type == EventType::FGEnd && m.FGType == FindingType::PuzzleItem; })
        .Subscribe(*this, [this](const EventMessage&) { Save(); });
    // A find is saved at once, so that it survives the game being killed before the level is left.
    Receive<EventMessage>()
        .Where([this](const EventMessage& m) {
            // Relies on PuzzleGameSingleItem setting its found flag before it publishes the click;
            // with the opposite order this test would fail and the find would not be saved here.
            if (m.type != EventType::PointerClick || !m.sender.object()) return false;
            auto* target = m.sender.object()->Get<PuzzleGameSingleItem>();
            return target && target->found();
        })
        .Subscribe(*this, [this](const EventMessage&) { Save(); });
    engine::input::Touches::Of(rt).OnBackground([this] { Save(); }, lifetime());

    // The wait lets components created later in the same frame subscribe first, such as the top
    // panel, which starts its stars on this message.
    rt.scheduler().NextFrame().Subscribe(*this, [this](engine::Unit) {
        EventMessage m;
        m.type = EventType::FGStart;
        m.FGType = FindingType::PuzzleItem;
        m.senderName = currentGame_->name;
        m.sender = currentGame_;
        m.passingObject = chatPoints_;
        Publish(m);
    });

    if (auto* cam = MapCamera()) {
        originCamSize_ = cam->orthographicSize;
        const float size = PlayCamSize(rt.screen(), originCamSize_);
        // Remembers whether the size really changed, so that OnDestroy writes to the camera only
        // when there is something to undo.
        zoomed_ = size != originCamSize_;
        cam->orthographicSize = size;
    }

    auto& stats = data::StatsManager::Of(rt);
    if (!stats.IsTutorialFinished(data::TutorialType::PuzzleGame))
        stats.FinishedTutorial(data::TutorialType::PuzzleGame);
}

void PuzzleGameRootScript::Restore() {
    const auto records =
        data::StatsManager::Of(runtime()).GetFGItemInfo<data::PGStatus>(FindingType::PuzzleItem, currentGame_->name);
    for (const auto& record : records) {
        for (const auto& ref : actionableItems_) {
            PuzzleGameItemScript* item = ref.get();
            // Kind and name must both match, and the first match in walk order takes the record,
            // so names have to be unique within a kind. A record that matches no item is dropped.
            if (!item || static_cast<int>(item->PuzzleType()) != record.type || item->name() != record.itemName)
                continue;
            item->RestoreStatus(record);
            break;
        }
    }
}

std::vector<data::PGStatus> PuzzleGameRootScript::StoreAll() const {
    std::vector<data::PGStatus> records;
    for (const auto& ref : actionableItems_)
        if (auto* item = ref.get()) records.push_back(item->StoreStatus());
    return records;
}

void PuzzleGameRootScript::Save() const {
    if (!currentGame_) return;
    data::StatsManager::Of(runtime()).SetFGItemInfo(FindingType::PuzzleItem, currentGame_->name, StoreAll());
}

// The cast depends on a rule: an item that reports TargetItem must be a PuzzleGameSingleItem.
std::vector<PuzzleGameSingleItem*> PuzzleGameRootScript::Targets() const {
    std::vector<PuzzleGameSingleItem*> targets;
    for (const auto& ref : actionableItems_)
        if (auto* item = ref.get(); item && item->PuzzleType() == PuzzleItemType::TargetItem)
            targets.push_back(static_cast<PuzzleGameSingleItem*>(item));
    return targets;
}

engine::render::Camera* PuzzleGameRootScript::MapCamera() const {
    // The map camera is the scene's main camera, which the first scene places for the whole run.
    return runtime().root().GetInChildren<engine::render::Camera>();
}

void PuzzleGameRootScript::OnDestroy() {
    // Without a level, OnCreate stopped at its first check, so there is no end to announce and no
    // zoom to undo.
    if (!currentGame_) return;
    EventMessage m;
    m.type = EventType::FGEnd;
    m.FGType = FindingType::PuzzleItem;
    m.senderName = currentGame_->name;
    m.sender = currentGame_;
    Publish(m);
    if (zoomed_)
        if (auto* cam = MapCamera()) cam->orthographicSize = originCamSize_;
}

}  // namespace modes

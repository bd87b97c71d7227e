/*
 * Runs the timed round: lays out a board of pictures, asks for a tag, judges taps and replaces
 * what is found. OnCreate builds the catalogue and starts SetUp, which sizes the board, waits
 * while StartGame places the pictures and then calls StartPlay, where taps are first subscribed
 * to. A tap then leads to a find, which scores and may open the next group, or to a wrong tap,
 * which locks the board until OnUpdate frees it. itemDic and tagDic describe the same board and
 * have to change together. The asked tag and its counts live in the runtime's Statics, where the
 * display reads them.
 */
#include "modes/timed/target_finding_game_root_script.h"

#include <algorithm>

#include "data/catalogue/level_data.h"
#include "data/settings/game_setting.h"
#include "data/sound/sound_manager.h"
#include "engine/anim/tween.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "platform_sdk/analytics_events.h"
#include "platform_sdk/game_analysis_manager.h"
#include "rewards/reward_pages.h"

namespace modes {
namespace {

using framework::EventMessage;
using framework::EventType;

// False when either side is null, so an unset root matches no tap.
bool AtOrUnder(const engine::Object* o, const engine::Object* ancestor) {
    return o && ancestor && (o == ancestor || o->IsDescendantOf(*ancestor));
}

// Compares the holder's default value, which is also the key of tagDic and the form of CurrentTag,
// and not the text shown to the player.
bool Carries(const data::TargetFindingGameItemInfo& item, const std::string& tag) {
    return std::any_of(item.tagss.begin(), item.tagss.end(), [&](const auto& h) { return h.defaultValue == tag; });
}

/// The camera the board is seen through: the first scene's main camera.
engine::render::Camera* BoardCamera(engine::Runtime& runtime) {
    engine::Object* camera = runtime.root().FindDeep("Main Camera");
    return camera ? camera->Get<engine::render::Camera>() : nullptr;
}

}  // namespace

// The state sits in a slot of the runtime, so static calls and the display reach it without a
// reference to this component.
TargetFindingGameRootScript::Statics& TargetFindingGameRootScript::Of(engine::Runtime& runtime) {
    return runtime.Slot<Statics>();
}

void TargetFindingGameRootScript::OnCreate() {
    engine::Runtime& rt = runtime();
    Of(rt).instance = *this;
    // Scrolling stays off until StartPlay has given the content its final width.
    if (auto* scroll = scrollRect.get()) scroll->SetEnabled(false);
    if (auto* lock = errorMat.get()) lock->SetMaterialFloat("_FillAmount", 0);
    setting = data::TargetFindingGameSetting::Instance(rt);
    auto& analytics = platform_sdk::GameAnalysisManager::Of(rt);
    analytics.SendEvent(platform_sdk::analytics::TimedStartPlay());
    analytics.SendEvent(platform_sdk::analytics::TimedStartClick());
    // Without settings SetUp is not started, so no board is laid out and no tap is subscribed to.
    if (!setting) {
        engine::log::Error("{}: 大找茬设置没有加载", object().path());
        return;
    }
    for (const data::TargetFindingGameItemInfo& info : setting->targetFindingItems) {
        auto item = std::make_shared<BoardItem>();
        // Points into the settings' own list, so that list has to stay alive and unchanged for as
        // long as board items refer to it.
        item->item = &info;
        item->width = CellsFor(info.width(), setting->Spacing, setting->GridSize);
        item->height = CellsFor(info.height(), setting->Spacing, setting->GridSize);
        catalogue_.push_back(std::move(item));
    }
    Start(SetUp());
}

engine::Routine TargetFindingGameRootScript::SetUp() {
    co_await engine::NextFrame();
    engine::Runtime& rt = runtime();
    maxSize = 0;
    for (const auto& item : catalogue_) maxSize = std::max(maxSize, item->area());
    // unusedItems is the stock from which Replace later takes new pictures.
    items = DrawBoard(catalogue_, setting->GameItemCount, rt.random(), unusedItems);
    // These steps build on each other: the content's height gives the row count, rows and total
    // picture area give the starting columns, and centring needs the row count.
    FitContentHeight();
    height = content ? RowCount(content->size().y, setting->GridSize, setting->Spacing) : 0;
    int area = 0;
    for (const auto& item : items) area += item->area();
    width = StartColumns(area, height);
    CentreRows();
    errorTimer = 0;
    errorLock = false;
    Statics& s = Of(rt);
    // The statics belong to the runtime and not to this component, so anything an earlier round
    // left in them is cleared here.
    s.CurrentTag = kNoTag;
    s.CurrentTagLanguageHolder.reset();
    s.CurrentTagFoundCount = 0;
    s.CurrentTagTargetCount = 0;
    if (auto* camera = BoardCamera(rt)) camera->orthographicSize = kCameraSize;
    // StartPlay has to wait for the packing, because it sizes the content from the final column
    // count.
    co_await StartGame();
    StartPlay();
}

// Places one picture per frame until the packer returns null. The packer starts from the estimated
// columns, so width is read back from it after each placement and once more at the end.
engine::Routine TargetFindingGameRootScript::StartGame() {
    BoardPacker packer(items, unusedItems, height, width);
    co_await engine::NextFrame();
    while (BoardItemPtr placed = packer.PlaceNext()) {
        width = packer.columns();
        createItem(*placed);
        co_await engine::NextFrame();
    }
    width = packer.columns();
}

// Ratio of the spacing CellCentre gives the pictures to the content's own units; above 1 the
// pictures spread wider than the content measures. The screen term s stays 1 until the screen is
// more than twice as tall as it is wide: 1080 by 2160 gives 1, 1080 by 2400 about 1.11.
float TargetFindingGameRootScript::Spread() const {
    const glm::vec2 screen = runtime().screen();
    const float s = std::max(1.f, screen.y / screen.x * 0.5f);
    const float unitsPerWorld = content ? 1.f / content->object().World().Scale().y : kPixelsPerUnit;
    return unitsPerWorld / (kPixelsPerUnit * s);
}

void TargetFindingGameRootScript::FitContentHeight() {
    // On very tall screens the spawn formula spreads the pictures wider than the content's units; the
    // content is made that much lower, so the rows it holds still end inside the view.
    engine::RectTransform* c = content.get();
    if (!c || !scrollRect) return;
    const float viewHeight = scrollRect->viewRect().size().y;
    const float spread = Spread();
    // A view 1000 high with a spread of 1.25 gives a content height of 800. A spread below 1
    // counts as 1, so the content does not grow taller than the view.
    c->SetSize({c->size().x, viewHeight / std::max(spread, 1.f)});
}

void TargetFindingGameRootScript::CentreRows() {
    // The rows take a little less than the content's height (the pitch is wider than a cell); the board
    // is lifted by half the rest so that it sits in the middle of its view.
    engine::Object* origin = startPos.get();
    if (!origin || !content || !setting) return;
    const float used = setting->GridSize * static_cast<float>(height) * std::max(Spread(), 1.f);
    // With a spread of 1, five rows of 100 use 500 of a height of 560; 60 are left and the board
    // is lifted by 30.
    const float rest = content->size().y * std::max(Spread(), 1.f) - used;
    if (rest <= 0) return;
    // The lift is added to the present position, so a second call would lift the board again.
    if (auto* rect = origin->Get<engine::RectTransform>())
        rect->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(0, rest / 2));
    else
        origin->SetLocalPosition(origin->local().position + glm::vec2(0, rest / 2));
}

// Serves both the first placing of a picture and its hint marker, so the two agree on where a cell
// is.
glm::vec2 TargetFindingGameRootScript::CellCentre(const BoardItem& item) const {
    const glm::vec2 screen = runtime().screen();
    const float s = std::max(1.f, screen.y / screen.x * 0.5f);
    const float grid = setting ? setting->GridSize : 0;
    const glm::vec2 origin = startPos ? startPos->WorldPosition() : glm::vec2(0);
    // The middle cell, in whole cells: an even size takes the cell just past its middle.
    const int midX = item.x + item.width / 2, midY = item.y + item.height / 2;
    // An item at x = 3 has its middle at cell 4 whether it is 2 or 3 cells wide. Dividing by the
    // pixels per unit turns grid units into world units, and s draws the cells together on very
    // tall screens.
    return origin + glm::vec2(grid * static_cast<float>(midX) / kPixelsPerUnit / s,
                              grid * static_cast<float>(midY) / kPixelsPerUnit / s);
}

// Shared first half of both createItem forms. The object takes the item's name because a tap is
// matched to its board item by that name, so the two must not differ. The parent owns the picture
// and the returned pointer is only borrowed; it starts at scale 0 for the callers to grow.
engine::Object* TargetFindingGameRootScript::Spawn(const BoardItem& item) {
    engine::Object* parent = root.get();
    if (!parent || !item.item) return nullptr;
    auto picture = engine::Object::Make(item.item->name);
    auto& sprite = picture->Add<engine::render::SpriteRenderer>();
    sprite.sprite = item.item->itemSprite;
    auto& box = picture->Add<engine::physics::BoxCollider2D>();
    box.size = glm::vec2(item.item->width(), item.item->height()) / kPixelsPerUnit;
    box.isTrigger = true;
    picture->SetScale(0.f);
    return &parent->AddChild(std::move(picture));
}

engine::Object* TargetFindingGameRootScript::createItem(const BoardItem& item) {
    engine::Object* picture = Spawn(item);
    if (!picture) return nullptr;
    picture->SetWorldPosition(CellCentre(item));
    engine::Tweens::Of(runtime()).Scale(*picture, 1.f, kGrowSeconds).SetEase(engine::Ease::OutBack);
    return picture;
}

// Takes a position local to the root, so a replacement appears exactly where the found picture
// stood.
engine::Object* TargetFindingGameRootScript::createItem(const BoardItem& item, glm::vec2 localPos) {
    engine::Object* picture = Spawn(item);
    if (!picture) return nullptr;
    picture->SetLocalPosition(localPos);
    engine::Tweens::Of(runtime()).Scale(*picture, 1.f, kGrowSeconds).SetEase(engine::Ease::OutBack);
    return picture;
}

void TargetFindingGameRootScript::StartPlay() {
    engine::Runtime& rt = runtime();
    itemDic.clear();
    tagDic.clear();
    for (const auto& item : items) {
        itemDic.emplace_back(item->item->name, item);
        // Counts the board's pictures per tag. A picture with two tags adds to both, so the counts
        // can sum to more than the number of pictures.
        for (const auto& tag : item->item->tagss) ++tagDic[tag.defaultValue];
    }
    // Needs the finished tagDic, and runs before the start message so that its receivers already
    // find a tag and a target count.
    CreateTargetTag();
    Publish(EventMessage{.type = EventType::TargetFindingGameStart});
    errorCounter = 0;
    timeCounter = rt.time().realTime;
    // The width is a margin plus one pitch per column, widened by the spread as the pictures are;
    // the height stays as FitContentHeight set it.
    if (auto* c = content.get())
        c->SetSize({kContentMargin + RowPitch(setting->GridSize, setting->Spacing) * static_cast<float>(width) *
                                         std::max(Spread(), 1.f),
                    c->size().y});
    if (auto* scroll = scrollRect.get()) scroll->SetEnabled(true);
    playing_ = true;

    // A marker's tap lands on a child of the marker, so the test looks at the sender's parent.
    Receive<EventMessage>()
        .Where([this](const EventMessage& m) {
            if (m.type != EventType::PointerClick || errorLock) return false;
            engine::Object* sender = m.sender.object();
            return sender && AtOrUnder(sender->parent(), heiLightRoot.get());
        })
        .Subscribe(*this, [this](const EventMessage& m) { OnMarkerTap(m); });
    // The lock is tested for each message. When one tap hits several pictures, a wrong one locks
    // out those judged after it.
    Receive<EventMessage>()
        .Where([this](const EventMessage& m) {
            return m.type == EventType::PointerClick && !errorLock && AtOrUnder(m.sender.object(), root.get());
        })
        .Subscribe(*this, [this](const EventMessage& m) { OnBoardTap(m); });
}

// ---- target groups

void TargetFindingGameRootScript::CreateTargetTag() {
    // With no tags left on the board, the current tag and its counts stay as they are.
    if (tagDic.empty()) return;
    engine::Runtime& rt = runtime();
    Statics& s = Of(rt);
    std::vector<std::string> tags;
    for (const auto& [tag, count] : tagDic) tags.push_back(tag);
    s.CurrentTag = PickTag(tags, s.CurrentTag, rt.random());
    s.CurrentTagLanguageHolder.reset();
    // The first picture with the tag supplies its language holder. Replaced pictures are seen as
    // well, because Replace changes the shared board item in place.
    for (const auto& item : items) {
        for (const auto& holder : item->item->tagss)
            if (holder.defaultValue == s.CurrentTag) {
                s.CurrentTagLanguageHolder = holder;
                break;
            }
        if (s.CurrentTagLanguageHolder) break;
    }
    // The target is derived from how many pictures carry the tag at this moment, so tagDic has to
    // be up to date before a group is opened.
    s.CurrentTagTargetCount = TargetCountFor(tagDic[s.CurrentTag], rt.random());
    s.CurrentTagFoundCount = 0;
}

// Names serve as keys and the first match wins, so each name should stand on the board once.
BoardItemPtr TargetFindingGameRootScript::Find(const std::string& name) const {
    for (const auto& [n, item] : itemDic)
        if (n == name) return item;
    return nullptr;
}

void TargetFindingGameRootScript::EraseFromDic(const std::string& name) {
    std::erase_if(itemDic, [&](const auto& e) { return e.first == name; });
}

engine::Object* TargetFindingGameRootScript::PictureOf(const std::string& name) const {
    return root ? root->Child(name) : nullptr;
}

// ---- taps

void TargetFindingGameRootScript::OnBoardTap(const EventMessage& message) {
    BoardItemPtr cell = Find(message.senderName);
    if (!cell) return;  // a picture on its way out, or a marker
    // Other tags on the picture do not help: it has to carry the one asked for now.
    if (!Carries(*cell->item, Of(runtime()).CurrentTag)) return WrongTap(message);
    Find(cell, message);
}

void TargetFindingGameRootScript::Find(const BoardItemPtr& cell, const EventMessage& message) {
    engine::Runtime& rt = runtime();
    Statics& s = Of(rt);
    const std::string tag = s.CurrentTag;
    ++s.CurrentTagFoundCount;
    engine::Object* picture = message.sender.object();
    // Marked first, because Replace may destroy the picture whose position is needed here.
    if (root && picture) Mark(correctTemplate, *root, picture->WorldPosition());

    // Scored before the counters are reset and the dictionaries changed, so the counts still
    // include this picture and the mistakes made since the last find.
    const int points = FindPoints(static_cast<float>(rt.time().realTime - timeCounter), tagDic[tag],
                                  static_cast<int>(itemDic.size()), static_cast<int>(tagDic.size()), errorCounter);
    errorCounter = 0;
    timeCounter = rt.time().realTime;
    // The picture leaves every tag it carries, not just the asked one. A count of 3 becomes 2,
    // while a count of 1 is erased, so CreateTargetTag does not choose a tag that has no picture
    // left.
    for (const auto& holder : cell->item->tagss) {
        auto it = tagDic.find(holder.defaultValue);
        if (it == tagDic.end()) continue;
        if (it->second > 1)
            --it->second;
        else
            tagDic.erase(it);
    }
    // A copy of the tap keeps its sender and position. It goes out before Replace, while the
    // picture has not yet been removed by it.
    EventMessage found = message;
    found.type = EventType::TargetFindingGameItemFind;
    found.passingString = tag;
    found.passingInt = points;
    Publish(found);

    Replace(cell, picture);
    // Tested last, so the next tag is drawn from a board that already counts the replacement.
    if (s.CurrentTagFoundCount == s.CurrentTagTargetCount) CompleteGroup();
}

void TargetFindingGameRootScript::Replace(const BoardItemPtr& cell, engine::Object* picture) {
    const std::string name = cell->item->name;
    const int winner = ReplacementIndex(unusedItems, *cell);
    // A negative index means that no unused picture takes this cell. The entry goes at once, so
    // another tap on the shrinking picture finds nothing and is not counted as wrong.
    if (winner < 0) {
        EraseFromDic(name);
        if (!picture) return;
        engine::Ref<engine::Object> gone(*picture);
        engine::Tweens::Of(runtime())
            .Scale(*picture, 0.f, kShrinkSeconds)
            .SetEase(engine::Ease::InBack)
            .OnComplete([gone] {
                if (engine::Object* o = gone.get()) o->Destroy();
            });
        return;
    }
    // Read before the picture is destroyed, since the new one is placed at the same spot.
    const glm::vec2 local = picture ? picture->local().position : glm::vec2(0);
    if (picture) picture->Destroy();
    // Copied before the erase, which moves later elements into this index.
    const BoardItemPtr replacement = unusedItems[static_cast<std::size_t>(winner)];
    unusedItems.erase(unusedItems.begin() + winner);
    // The cell keeps its place and size and takes the new picture; the found one never comes back.
    cell->item = replacement->item;
    for (const auto& holder : cell->item->tagss) ++tagDic[holder.defaultValue];
    // The entry must take the new name, or a tap on the new picture would find no cell for it.
    for (auto& entry : itemDic)
        if (entry.first == name) entry = {cell->item->name, cell};
    createItem(*cell, local);
}

void TargetFindingGameRootScript::CompleteGroup() {
    // The new tag is chosen first, so the message below already carries it.
    CreateTargetTag();
    Publish(EventMessage{.type = EventType::TargetFindingGameGroupFind, .passingString = Of(runtime()).CurrentTag});
    if (heiLightRoot) heiLightRoot->DestroyChildren();
    // A running hint passes to the new group for the time it has left. hintLeft_ and goneFirst are
    // not reset, so a view that was already scrolled for this hint does not scroll again.
    if (hintRunning()) showHeighLightHint();
}

// Shrinks away the whole marker, the parent of what was tapped. Score and lock are untouched; a
// picture under the same finger is judged through its own message.
void TargetFindingGameRootScript::OnMarkerTap(const EventMessage& message) {
    engine::Object* marker = message.sender.object() ? message.sender.object()->parent() : nullptr;
    if (!marker) return;
    engine::Ref<engine::Object> gone(*marker);
    engine::Tweens::Of(runtime())
        .Scale(*marker, 0.f, kMarkerShrinkSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([gone] {
            if (engine::Object* o = gone.get()) o->Destroy();
        });
}

void TargetFindingGameRootScript::WrongTap(const EventMessage& message) {
    engine::Runtime& rt = runtime();
    ++errorCounter;
    // The marker is remembered so that OnUpdate can remove it when the lock ends.
    if (root)
        errorMarker_ = engine::Ref<engine::Object>(Mark(errorTemplate, *root, glm::vec2(message.passingPosition)));
    if (auto* lock = errorMat.get()) lock->SetMaterialFloat("_FillAmount", 1);
    // Set before the publish below, so this class's own click filters reject that message and it
    // is not judged as another tap.
    errorLock = true;
    errorTimer = 0;
    data::SoundManager::PlayerEffectSound(rt, data::SoundManager::Sounds(rt).errorSound);
    Publish(EventMessage{.type = EventType::PointerClick, .senderName = kErrorClickSender});
}

void TargetFindingGameRootScript::OnUpdate(float dt) {
    if (errorLock) {
        auto settings = data::GameSetting::Main(runtime());
        const float lockSeconds = settings ? settings->TargetFindingGameErrorSuspendTime : 0;
        errorTimer += dt;
        // With a lock of 2 seconds, half a second leaves the fill at 0.75. Without settings the
        // lock is 0, so the next update takes the other branch and the division is not reached.
        if (errorTimer < lockSeconds) {
            if (auto* lock = errorMat.get()) lock->SetMaterialFloat("_FillAmount", 1 - errorTimer / lockSeconds);
        } else {
            if (auto* lock = errorMat.get()) lock->SetMaterialFloat("_FillAmount", 0);
            if (engine::Object* marker = errorMarker_.get()) marker->Destroy();
            errorMarker_.Reset();
            errorLock = false;
        }
    }
    // EndHint runs once, in the frame that brings the remaining time to zero or below.
    if (hintLeft_ > 0) {
        hintLeft_ -= dt;
        if (hintLeft_ <= 0) EndHint();
    }
}

// Gives null without a library or an address, so callers have to allow for a missing marker. The
// world position is set after parenting, so the parent's own offset does not shift it.
engine::Object* TargetFindingGameRootScript::Mark(const std::string& address, engine::Object& parent, glm::vec2 world) {
    engine::content::TemplateLibrary* templates = rewards::RewardPages::Of(runtime()).templates();
    if (!templates || address.empty()) return nullptr;
    engine::Object& marker = templates->InstantiateUnder(address, parent);
    marker.SetWorldPosition(world);
    return &marker;
}

// ---- the highlight hint

void TargetFindingGameRootScript::ShowHeighLightHint(engine::Runtime& runtime) {
    TargetFindingGameRootScript* round = Of(runtime).instance.get();
    // A request that comes after the round has gone, or before play has begun, does nothing.
    if (!round || !round->playing_) return;
    round->StartHint();
}

void TargetFindingGameRootScript::StartHint() {
    // A new hint restarts a running one: its markers go, and the full time starts again.
    if (heiLightRoot) heiLightRoot->DestroyChildren();
    goneFirst = false;
    // Even a zero or negative setting gives a positive time, so OnUpdate still reaches EndHint and
    // the markers are removed.
    hintLeft_ = std::max(heighLightTime, 0.001f);
    showHeighLightHint();
}

void TargetFindingGameRootScript::showHeighLightHint() {
    engine::Object* markers = heiLightRoot.get();
    if (!markers) return;
    const std::string& tag = Of(runtime()).CurrentTag;
    for (const auto& [name, cell] : itemDic) {
        // Marks each listed picture that carries the tag, not just as many as the group still
        // needs.
        if (!Carries(*cell->item, tag)) continue;
        const glm::vec2 p = CellCentre(*cell);
        if (!goneFirst && content && scrollRect) {
            // Turns the world position into the content's own coordinates, then measures it from
            // the left edge.
            const glm::vec2 local = content->object().World().Inverse().Apply(p);
            const float u = local.x - content->rect().min.x;
            const float half = scrollRect->viewRect().size().x / 2;
            const float w = content->size().x;
            // With a view 1000 wide and a content of 3000, a picture at 300 scrolls to 0, one at
            // 2700 to 1, and one at 1500 to 0.5.
            const float to = u < half ? 0.f : (w - u < half ? 1.f : u / w);
            engine::ui::ScrollRect* scroll = scrollRect.get();
            engine::Ref<engine::ui::ScrollRect> ref(*scroll);
            engine::Tweens::Of(runtime()).Float([ref] { return ref ? ref->normalizedPosition().x : 0.f; },
                                                [ref](float x) {
                                                    if (ref) ref->SetHorizontalNormalizedPosition(x);
                                                },
                                                to, kHintScrollSeconds, lifetime());
            // Only the first match moves the view; the others are just marked.
            goneFirst = true;
        }
        Mark(heighLightTemplate, *markers, p);
    }
}

void TargetFindingGameRootScript::EndHint() {
    hintLeft_ = 0;
    engine::Object* markers = heiLightRoot.get();
    if (!markers) return;
    // Each marker is destroyed when its own shrinking completes and not inside this loop, so the
    // list of children is not changed while it is walked.
    for (const auto& child : markers->children()) {
        engine::Ref<engine::Object> gone(*child);
        engine::Tweens::Of(runtime())
            .Scale(*child, 0.f, kMarkerShrinkSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([gone] {
                if (engine::Object* o = gone.get()) o->Destroy();
            });
    }
}

}  // namespace modes

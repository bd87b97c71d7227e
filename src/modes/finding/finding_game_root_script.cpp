/*
 * Runs a hidden-object level for two modes with one template, FindingRoot, whose differences are
 * gathered in ModeTraits. Build creates the level, chooses the items in play and restores earlier
 * finds; the item strip receives those items once it announces itself. Clicks then go through
 * PassesGate to Judge, which leads to Find or Miss. The records in itemDic_ are shared pointers,
 * so a find changes the same item that was handed to the strip. Finds are saved at once, while
 * their markers finish later through FinishFind, or at the latest in OnDestroy.
 */
#include "modes/finding/finding_game_root_script.h"

#include <algorithm>
#include <numeric>

#include "data/catalogue/level_title_info.h"
#include "data/rules/stats_manager.h"
#include "data/settings/game_setting.h"
#include "data/sound/sound_manager.h"
#include "engine/anim/tween.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "framework/assets/data_object.h"
#include "modes/common/found_marker.h"
#include "modes/finding/cam_controller.h"
#include "modes/finding/camera_controller.h"
#include "modes/finding/finding_item_strip.h"

namespace modes {

using framework::EventMessage;
using framework::EventType;

// Tutorial items get the key -1 and come first, in their listed order because the sort is stable;
// the others follow by random value. With tutorial {no, yes, no}, randoms {0.7, 0, 0.2} and
// maxCount 2, the order 1, 2, 0 is cut to 1, 2. A negative maxCount keeps everything. `randoms`
// must be as long as `tutorial`.
std::vector<std::size_t> OrderItems(const std::vector<bool>& tutorial, const std::vector<float>& randoms,
                                    int maxCount) {
    std::vector<std::size_t> order(tutorial.size());
    std::iota(order.begin(), order.end(), 0);
    auto key = [&](std::size_t i) { return tutorial[i] ? -1.f : randoms[i]; };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    if (maxCount >= 0 && order.size() > static_cast<std::size_t>(maxCount)) order.resize(maxCount);
    return order;
}

// Removes the tag wherever it occurs, searching from the start after each removal, so a tag formed
// by joining the remaining parts goes as well.
std::string BigMapItemName(std::string_view objectName) {
    std::string name(objectName);
    for (std::size_t at; (at = name.find(kBigMapItemTag)) != std::string::npos;) name.erase(at, kBigMapItemTag.size());
    return name;
}

namespace {

// ---- what differs between the modes

template <class Mode>
struct ModeTraits;

// In this mode an object, its item and its taps share one name, so names are used unchanged, and
// only direct children of the level are looked at.
template <>
struct ModeTraits<NormalFindingMode> {
    using Strip = FindingGameItemScrollViewInitScript;
    static bool IsTutorial(const data::FindingItemInfo& info) { return info.isTutorialItem; }
    static data::FindingGameItem MakeItem(const data::FindingItemInfo& info) { return info.ToFindingGameItem(); }
    static std::shared_ptr<data::FindingGameLevelInfo> Current(engine::Runtime& rt) {
        return data::FindingGameLevelInfo::currentLevelInfo(rt);
    }
    static std::string TapName(const std::string& senderName) { return senderName; }
    static bool Pinching(engine::Runtime& rt) { return CameraController::StartScaling(rt); }
    /// Direct children of the level object, named like their item.
    template <class Visit>
    static void ForEachItemObject(engine::Object& level, Visit visit) {
        for (const auto& child : level.children()) visit(child->name(), *child);
    }
};

// In this mode the tag in an object's name marks it as an item. TapName and ForEachItemObject
// strip it in the same way, so that both arrive at the plain name used as the key in itemDic_.
template <>
struct ModeTraits<BigFindingMode> {
    using Strip = BSFindingGameItemScrollViewInitScript;
    static bool IsTutorial(const data::BSFindingItemInfo&) { return false; }
    static data::BSFindingGameItem MakeItem(const data::BSFindingItemInfo& info) { return info.ToBSFindingGameItem(); }
    static std::shared_ptr<data::BSFindingGameLevelInfo> Current(engine::Runtime& rt) {
        return data::BSFindingGameLevelInfo::currentLevelInfo(rt);
    }
    static std::string TapName(const std::string& senderName) { return BigMapItemName(senderName); }
    static bool Pinching(engine::Runtime& rt) { return CamController::scaleStatue(rt); }
    /// Every object below the level, depth first, whose name carries the item tag.
    template <class Visit>
    static void ForEachItemObject(engine::Object& level, Visit visit) {
        for (const auto& child : level.children()) {
            // A tagged object is visited before its children, and the walk goes on below it, so
            // items nested in other items are found too.
            if (child->name().find(kBigMapItemTag) != std::string::npos) visit(BigMapItemName(child->name()), *child);
            ForEachItemObject(*child, visit);
        }
    }
};

engine::render::SpriteRenderer* SpriteOf(engine::Object& o) {
    return o.Get<engine::render::SpriteRenderer>();
}

}  // namespace

// Gives nullptr both for a name without an object in the level and for an object that has since
// been destroyed.
template <class Mode>
engine::Object* FindingRoot<Mode>::ItemObject(const std::string& name) const {
    for (const auto& [n, ref] : objects_)
        if (n == name) return ref.get();
    return nullptr;
}

template <class Mode>
void FindingRoot<Mode>::OnCreate() {
    engine::Runtime& rt = runtime();
    runtime_ = &rt;
    title_ = data::LevelTitleInfo::currentLevel(rt);
    if constexpr (Mode::kType == framework::FindingType::BigNormalItem) {
        data::StatsManager& stats = data::StatsManager::Of(rt);
        if (!stats.IsTutorialFinished(data::TutorialType::BSFindingGame))
            stats.FinishedTutorial(data::TutorialType::BSFindingGame);
    }
    // Build comes before the subscriptions because their handlers use itemDic_ and currentGame. If
    // it leaves currentGame null, nothing is subscribed and no start is announced.
    Build();
    if (!currentGame) return;

    // The filter stands before Take(1), so that other objects announcing themselves do not use up
    // the one message waited for.
    Receive<EventMessage>()
        .Where([](const EventMessage& m) {
            return m.type == EventType::SceneObjectInit && m.senderName.starts_with(Mode::kStripPrefix);
        })
        .Take(1)
        .Subscribe(*this, [this](const EventMessage& m) { OnStripInit(m); });
    Receive<EventMessage>()
        .Where([](const EventMessage& m) { return m.type == EventType::PointerClick; })
        .Subscribe(*this, [this](const EventMessage& m) {
            // The order matters: Judge dereferences the sender's object, and PassesGate has ruled
            // out a null one.
            if (PassesGate(m)) Judge(m);
        });
    Receive<EventMessage>()
        .Where([](const EventMessage& m) { return m.type == EventType::FGEnd && m.FGType == Mode::kType; })
        .Subscribe(*this, [this] { Save(); });

    // Announced next frame whatever becomes of this controller meanwhile.
    EventMessage start = LevelMessage(EventType::FGStart);
    if constexpr (Mode::kType == framework::FindingType::BigNormalItem) start.passingObject = level_.get();
    engine::Broker& broker = rt.broker();
    // The callback holds its own copy of the message, including a shared pointer to the level
    // data, and uses nothing of this controller.
    rt.scheduler().NextFrame().Subscribe(rt.lifetime(), [&broker, start] { broker.Publish(start); });
}

template <class Mode>
void FindingRoot<Mode>::Build() {
    engine::Runtime& rt = runtime();
    const auto& setting = data::GameSetting::Main(rt);
    currentGame = ModeTraits<Mode>::Current(rt);
    if (!setting || !currentGame) {
        engine::log::Error("{}: no level data to build", object().path());
        // A null currentGame is the sign for "no level" that OnCreate, Save and OnDestroy test.
        currentGame = nullptr;
        return;
    }
    engine::Object& parent = root ? *root : object();
    engine::content::TemplateLibrary* library = framework::AddressableAsset_Template::Library(rt);
    if (!library) throw engine::UsageError(object().path() + ": no template library to build the level with");
    level_ = library->InstantiateUnder(currentGame->levelTemplate, parent);
    mapSpriteRender = SpriteOf(*level_);

    const auto& infos = currentGame->itemInfos;
    std::vector<bool> tutorial(infos.size());
    std::vector<float> randoms(infos.size());
    for (std::size_t i = 0; i < infos.size(); ++i) {
        tutorial[i] = ModeTraits<Mode>::IsTutorial(infos[i]);
        randoms[i] = tutorial[i] ? 0.f : rt.random().Value();
    }
    // Items beyond the maximum are not in play although their objects stay in the level; a tap on
    // one finds no entry in itemDic_ and counts as a miss.
    for (std::size_t i : OrderItems(tutorial, randoms, setting->FindingGameMaxItemCount))
        itemDic_.emplace_back(infos[i].name, std::make_shared<Item>(ModeTraits<Mode>::MakeItem(infos[i])));

    // Links the chosen items to their objects. If several objects carry one name, the last one
    // visited supplies both the position and the reference.
    ModeTraits<Mode>::ForEachItemObject(*level_, [this](const std::string& name, engine::Object& o) {
        for (auto& [n, item] : itemDic_)
            if (n == name) {
                const glm::vec2 p = o.WorldPosition();
                item->pos = {p.x, p.y, 0};
                auto it =
                    std::find_if(objects_.begin(), objects_.end(), [&name](const auto& e) { return e.first == name; });
                if (it != objects_.end())
                    it->second = o;
                else
                    objects_.emplace_back(n, engine::Ref<engine::Object>(o));
            }
    });

    // Saved entries are matched by name, and names not among the items in play are passed over.
    const auto saved = data::StatsManager::Of(rt).GetFGItemInfo<data::FGStatus>(Mode::kType, currentGame->name);
    for (const data::FGStatus& s : saved)
        for (auto& [n, item] : itemDic_)
            if (n == s.itemName) item->found = s.isFoundStatus;
}

template <class Mode>
void FindingRoot<Mode>::OnStripInit(const EventMessage& m) {
    engine::Object* stripObject = m.sender.object();
    auto* strip = stripObject ? stripObject->Get<typename ModeTraits<Mode>::Strip>() : nullptr;
    if (!strip) {
        engine::log::Error("{}: '{}' has no item strip", object().path(), m.senderName);
        return;
    }
    stripFilled_ = true;
    strip->SetItems(itemDic_);
}

// A click without a scene object is dropped, as are clicks during the error lock or a pinch; none
// of them is counted as a miss.
template <class Mode>
bool FindingRoot<Mode>::PassesGate(const EventMessage& m) const {
    return m.sender.object() != nullptr && !lock_.locked() && !ModeTraits<Mode>::Pinching(runtime());
}

template <class Mode>
void FindingRoot<Mode>::Judge(const EventMessage& m) {
    engine::Object& tapped = *m.sender.object();
    const std::string name = ModeTraits<Mode>::TapName(m.senderName);
    for (auto& [n, item] : itemDic_)
        if (n == name) {
            if (item->found)
                Miss(m.passingPosition);
            else
                Find(item, tapped);
            return;
        }
    engine::Object& parent = root ? *root : object();
    // Only taps inside the play area can be misses. A click on a button elsewhere, which uses the
    // same message, ends here without a penalty.
    if (&tapped == &parent || tapped.IsDescendantOf(parent)) Miss(m.passingPosition);
}

// Marks the item found and saves first, then shows the marker. The save has to follow the flag,
// because Statuses reads it; a second tap while the marker is still up is already a miss.
template <class Mode>
void FindingRoot<Mode>::Find(const std::shared_ptr<Item>& item, engine::Object& tapped) {
    engine::Runtime& rt = runtime();
    item->found = true;
    Save();  // at once: a game closed before the level ends keeps this find

    engine::Object& parent = root ? *root : object();
    auto find = std::make_shared<PendingFind>();
    find->item = tapped;
    find->record = item;
    if (engine::content::TemplateLibrary* library = framework::AddressableAsset_Template::Library(rt)) {
        engine::Object& marker = library->InstantiateUnder(correctTemplate, parent);
        marker.SetWorldPosition(tapped.WorldPosition());
        find->marker = marker;
        float scale = kMinFoundMarkerScale;
        // Each find takes two sorting orders, the marker's and the item's one above it. Starting
        // from 10, the first find uses 10 and 11 and the next 12 and 13, so overlapping finds do
        // not mix.
        if (auto* markerSprite = marker.GetInChildren<engine::render::SpriteRenderer>())
            markerSprite->sortingOrder = currentSortingOrder_;
        if (auto* sprite = SpriteOf(tapped)) {
            find->restoreOrder = sprite->sortingOrder;
            sprite->sortingOrder = currentSortingOrder_ + 1;
            if (sprite->sprite) scale = FoundMarkerScale(sprite->sprite->size);
        }
        PlayFoundMarker(rt, marker, scale);
    }
    currentSortingOrder_ += 2;
    // Queued even when there is no library and so no marker, because FinishFind also credits the
    // hammer.
    pending_.push_back(find);
    engine::Tweens::Of(rt).DelayedCall(
        kFoundMarkerSeconds, [this, find] { FinishFind(*find); }, lifetime());
}

// Reached from the delayed call or from OnDestroy, whichever comes first; `done` keeps a hammer
// from being credited twice. The marker and the item may be gone by then, so both are looked up
// again.
template <class Mode>
void FindingRoot<Mode>::FinishFind(PendingFind& find) {
    if (find.done) return;
    find.done = true;
    if (engine::Object* marker = find.marker.get()) marker->Destroy();
    if (engine::Object* item = find.item.get())
        if (auto* sprite = SpriteOf(*item))
            sprite->sortingOrder = Mode::kType == framework::FindingType::NormalItem ? 1 : find.restoreOrder;
    if constexpr (Mode::kType == framework::FindingType::NormalItem) {
        if (find.record->isHammer && title_ && title_->isHammerLevel)
            data::StatsManager::Of(*runtime_).FGFoundHammer(currentGame->name);
    }
    // This changes pending_, which is why OnDestroy loops over a copy. The caller's shared pointer
    // keeps `find` alive after its entry is erased.
    std::erase_if(pending_, [](const auto& p) { return p->done; });
}

// The sound comes first and needs no template library. Without one there is no marker and the lock
// does not start, so taps go on being judged.
template <class Mode>
void FindingRoot<Mode>::Miss(glm::vec3 at) {
    engine::Runtime& rt = runtime();
    data::SoundManager::PlayerEffectSound(rt, data::SoundManager::Sounds(rt).errorSound);
    engine::content::TemplateLibrary* library = framework::AddressableAsset_Template::Library(rt);
    if (!library) return;
    engine::Object& parent = root ? *root : object();
    engine::Object& marker = library->InstantiateUnder(errorTemplate, parent);
    marker.SetWorldPosition({at.x, at.y});
    engine::ui::Image* fill = nullptr;
    // The first image of type Filled is handed to the lock along with the marker; if there is
    // none, it gets nullptr.
    for (engine::ui::Image* image : marker.GetAllInChildren<engine::ui::Image>())
        if (image->type == engine::ui::Image::Type::Filled) {
            fill = image;
            break;
        }
    lock_.Start(rt, marker, fill, data::GameSetting::Main(rt)->GameErrorSuspendTime, lifetime());
}

// One entry for each item in play, found or not, so Save writes the full state and not just the
// latest find.
template <class Mode>
std::vector<data::FGStatus> FindingRoot<Mode>::Statuses() const {
    std::vector<data::FGStatus> list;
    list.reserve(itemDic_.size());
    for (const auto& [name, item] : itemDic_) list.push_back({name, item->found});
    return list;
}

template <class Mode>
void FindingRoot<Mode>::Save() {
    if (!currentGame) return;
    data::StatsManager::Of(*runtime_).SetFGItemInfo(Mode::kType, currentGame->name, Statuses());
}

template <class Mode>
EventMessage FindingRoot<Mode>::LevelMessage(EventType type) const {
    EventMessage m;
    m.type = type;
    m.FGType = Mode::kType;
    m.senderName = currentGame ? currentGame->name : std::string{};
    m.sender = std::shared_ptr<LevelInfo>(currentGame);
    return m;
}

// Pending finds are finished before FGEnd goes out, so listeners to that message meet the hammer
// already recorded.
template <class Mode>
void FindingRoot<Mode>::OnDestroy() {
    if (!currentGame) return;
    // A find whose marker is still up is finished now, so that its hammer is not lost with the level.
    for (auto pending = pending_; const auto& find : pending) FinishFind(*find);
    runtime_->broker().Publish(LevelMessage(EventType::FGEnd));
}

// The member functions are defined in this .cpp, so other code can link only against the modes
// instantiated here. A further mode needs its own ModeTraits and a line like these.
template class FindingRoot<NormalFindingMode>;
template class FindingRoot<BigFindingMode>;

}  // namespace modes

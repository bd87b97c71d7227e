/*
 * Runs one spot-the-difference level: it builds two copies of the picture, turns taps into finds
 * or misses and lets gestures move both copies. Taps arrive by two ways, as PointerClick messages
 * that go through Judge and as the touch surface's OnError, which reports a miss directly. A find
 * passes from Judge to OnCorrect, which marks, saves and announces it. Statics and the gesture
 * state belong to the runtime, not to the root, so OnCreate clears what an earlier level left in
 * Statics. Each frame FollowGestures moves the first copy, clamps it and gives the second the same
 * position.
 */
#include "modes/finding/diff_game_root_script.h"

#include <algorithm>
#include <cmath>

#include "data/rules/stats_manager.h"
#include "data/settings/game_setting.h"
#include "engine/anim/tween.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/input/touches.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "framework/assets/data_object.h"
#include "framework/messages/event_message.h"
#include "framework/widgets/mask_panel_script.h"
#include "framework/widgets/tip_panel_script.h"
#include "modes/finding/cam_controller.h"
#include "modes/finding/diff_game_item_script.h"
#include "modes/finding/diff_game_pointer_event_script.h"
#include "modes/finding/diff_level_check.h"
#include "modes/finding/diff_rules.h"

namespace modes {

namespace {

using framework::EventMessage;
using framework::EventType;
using framework::FindingType;

/// The camera the level is seen through: the map camera's (the tree's first camera when no map is shown).
engine::render::Camera* ViewCamera(engine::Runtime& rt) {
    return CamController::cam(rt);
}

// 1080x2400 gives 0.45 and is narrow, 1080x1920 gives 0.5625 and is not; exactly 0.5 still counts.
// A height of zero is ruled out before the division.
bool IsNarrow(engine::Runtime& rt) {
    glm::vec2 s = rt.screen();
    return s.y > 0 && s.x / s.y <= DiffGameRootScript::kNarrowScreenRatio;
}

void SetSortingOrders(engine::Object& o, int order) {
    for (auto* d : o.GetAllInChildren<engine::render::Drawable>(true)) d->sortingOrder = order;
}

}  // namespace

DiffGameRootScript::Statics& DiffGameRootScript::Statics::Of(engine::Runtime& runtime) {
    return runtime.Slot<Statics>();
}

int DiffGameRootScript::RemainItemsCount(engine::Runtime& runtime) {
    const Statics& s = Statics::Of(runtime);
    if (!s.currentGame) return 0;
    // Both sizes become int before the subtraction, because unsigned sizes would wrap round to a
    // huge number if the set were ever the longer one; max turns that negative result into 0.
    return std::max(0, static_cast<int>(s.currentGame->itemInfos.size()) - static_cast<int>(s.completeSet.size()));
}

std::string DiffGameRootScript::LevelName() const {
    return game_ ? game_->name : std::string();
}

// The result points into game_->itemInfos, and OnCorrect works out an index from it, so that
// vector must not be resized while the level runs.
const data::DiffGameItemInfo* DiffGameRootScript::InfoOf(const std::string& name) const {
    if (!game_) return nullptr;
    for (const auto& info : game_->itemInfos)
        if (info.name == name) return &info;
    return nullptr;
}

void DiffGameRootScript::OnCreate() {
    engine::Runtime& rt = runtime();
    Statics& s = Statics::Of(rt);
    game_ = data::DiffGameLevelInfo::currentLevelInfo(rt);
    s.currentGame = game_;
    s.completeSet.clear();
    s.startScaling = false;
    auto* library = framework::AddressableAsset_Template::Library(rt);
    if (!game_ || !library || !root1 || !root2) {
        engine::log::Error("{}: no level to show (level data, templates or anchors missing)", object().path());
        return;
    }

    // The same picture twice; its differences register themselves, first copy first, as their hooks run.
    engine::Object& tr1 = library->InstantiateUnder(game_->levelTemplate, *root1);
    engine::Object& tr2 = library->InstantiateUnder(game_->levelTemplate, *root2);
    s.tr1 = &tr1;
    s.tr2 = &tr2;
    for (const std::string& fault : CheckDiffLevel(*game_, tr1)) engine::log::Error("{}", fault);
    // The second picture is ordered between the two marker layers, 9 < 11 < 99: above the first
    // copy's markers and below its own.
    if (auto* picture = tr2.Get<engine::render::SpriteRenderer>()) picture->sortingOrder = kSecondCopyOrder;
    // Only the renderers are switched off. The objects stay active, so their colliders still take
    // taps and the markers later put under them have renderers of their own.
    for (const auto& child : tr2.children())
        if (auto* sprite = child->Get<engine::render::SpriteRenderer>()) sprite->SetEnabled(false);

    // The listener list belongs to the runtime and outlives this root; the lifetime passed here
    // ends the subscription with the root, so the captured `this` is not called afterwards.
    DiffGamePointerEventScript::State::Of(rt).OnError.Add([this](glm::vec3 pos) { OnError(pos); }, lifetime());

    // Saved names that are no difference of this level (the level was changed since) are dropped. The
    // markers go on in OnStart, once the copies' differences have registered.
    for (const std::string& name :
         data::StatsManager::Of(rt).GetFGItemInfo<std::string>(FindingType::ItemDiff, LevelName())) {
        // Duplicates are skipped as well, or RemainItemsCount would come out too low: with five
        // differences and the saved names a, a and x (unknown), the set holds just a and four
        // remain.
        if (!InfoOf(name) || std::find(s.completeSet.begin(), s.completeSet.end(), name) != s.completeSet.end())
            continue;
        s.completeSet.push_back(name);
    }

    // Clicks made during the error lock or a pinch are dropped here, not kept for later, so they
    // count neither as a find nor as a miss.
    Receive<EventMessage>()
        .Where([this, &rt](const EventMessage& m) {
            return m.type == EventType::PointerClick && !errorLock_.locked() && !Statics::Of(rt).startScaling;
        })
        .Subscribe(*this, [this](const EventMessage& m) { Judge(m); });

    rt.scheduler().NextFrame().Subscribe(*this, [this, &rt] {
        EventMessage m;
        m.type = EventType::FGStart;
        m.FGType = FindingType::ItemDiff;
        m.senderName = LevelName();
        m.sender = game_;
        Publish(m);
        if (IsNarrow(rt))
            if (auto* cam = ViewCamera(rt)) {
                Statics& st = Statics::Of(rt);
                // Only the first widening stores the size. With a camera at 5, root A stores 5 and
                // widens to 7.5; if root B starts before A is destroyed, the count is 2 and 7.5 is
                // not stored. A leaving brings the count to 1 and changes nothing, B leaving
                // brings it to 0 and sets 5 again.
                if (st.cameraWidenings++ == 0) st.originCamSize = cam->orthographicSize;
                cam->orthographicSize = kNarrowCameraSize;
                widenedCamera_ = true;
            }
    });

    auto& tweens = engine::Tweens::Of(rt);
    for (engine::Object* copy : {&tr1, &tr2}) {
        copy->SetScale(1);
        tweens.Scale(*copy, glm::vec3(kDiffMinScale, kDiffMinScale, 1), kIntroSeconds)
            .SetDelay(kIntroDelay)
            .SetEase(engine::Ease::OutCubic);
    }

    auto& stats = data::StatsManager::Of(rt);
    if (!stats.IsTutorialFinished(data::TutorialType::DiffGame)) stats.FinishedTutorial(data::TutorialType::DiffGame);
}

void DiffGameRootScript::OnStart() {
    // OnCorrect leaves completeSet alone when isReset is true, so the set can be looped over while
    // it is called.
    if (!game_) return;
    // The finds of an earlier visit: marked at once, without a pop, a message or a save.
    for (const std::string& name : Statics::Of(runtime()).completeSet) OnCorrect(name, true);
}

// Sorts a click into three cases: a name that is no difference of this level, or has no registered
// object, is ignored without a penalty; one already in completeSet is a miss; a new one is a find.
void DiffGameRootScript::Judge(const EventMessage& m) {
    engine::Runtime& rt = runtime();
    if (!InfoOf(m.senderName) || DiffGameItemScript::Registry::Of(rt).ObjectsOf(m.senderName).empty()) return;
    auto& found = Statics::Of(rt).completeSet;
    if (std::find(found.begin(), found.end(), m.senderName) != found.end()) {
        OnError(m.passingPosition);
        return;
    }
    // The name goes in first, because OnCorrect saves completeSet as it stands.
    found.push_back(m.senderName);
    OnCorrect(m.senderName, false);
}

// Puts a marker on each registered object of that name, which covers both copies. Judge calls it
// for a new find; OnStart calls it with isReset true, which stops after the markers are placed.
void DiffGameRootScript::OnCorrect(const std::string& name, bool isReset) {
    engine::Runtime& rt = runtime();
    const data::DiffGameItemInfo* info = InfoOf(name);
    auto* library = framework::AddressableAsset_Template::Library(rt);
    if (!info || !library) return;
    // The longer side decides: a sprite of 150x80 pixels gives 1.5. Without a sprite the ring's
    // own 100 pixels are used, which gives 1.
    float scale = DiffMarkerScale(info->itemSprite ? info->itemSprite->size : glm::vec2(kDiffCorrectSpriteSize));
    for (engine::Object* target : DiffGameItemScript::Registry::Of(rt).ObjectsOf(name)) {
        // As a child of the difference, the marker pans and zooms along with its copy.
        engine::Object& marker = library->InstantiateUnder(correctTemplate, *target);
        marker.SetScale(glm::vec3(scale, scale, 1));
        bool first = root1 && target->IsDescendantOf(*root1);
        SetSortingOrders(marker, first ? kFirstCopyMarkerOrder : kSecondCopyMarkerOrder);
        if (isReset) continue;
        auto& tweens = engine::Tweens::Of(rt);
        auto pop = tweens.MakeSequence(marker.lifetime());
        // The pop shrinks the marker onto its final size: at scale 1.5 it starts at 7.5 and
        // reaches 1.5 after a second, while the sprite fades in beside it. The sequence is tied to
        // the marker's lifetime, not the root's.
        pop.Append(tweens.Scale(marker, glm::vec3(scale, scale, 1), kFoundMarkerSeconds)
                       .From(glm::vec3(scale * kFoundMarkerStartScale, scale * kFoundMarkerStartScale, 1))
                       .SetEase(engine::Ease::OutCubic));
        if (auto* look = marker.GetInChildren<engine::render::SpriteRenderer>())
            pop.Join(tweens.Fade(*look, 1, kFoundMarkerSeconds)
                         .From(glm::vec4(look->color.r, look->color.g, look->color.b, 0))
                         .SetEase(engine::Ease::OutCubic));
    }
    if (isReset) return;

    Statics& s = Statics::Of(rt);
    data::StatsManager::Of(rt).SetFGItemInfo(FindingType::ItemDiff, LevelName(), s.completeSet);
    // The message carries the item info itself, kept alive by the level data it belongs to.
    std::shared_ptr<data::DiffGameItemInfo> sender(game_, &game_->itemInfos[info - game_->itemInfos.data()]);
    // The name is captured by value, since the message it refers to may be gone when the timer
    // fires. The find itself is already saved, so leaving the level early loses just the
    // announcement.
    rt.scheduler().Timer(kFindAnnounceDelay).Subscribe(*this, [this, name, sender] {
        EventMessage m;
        m.type = EventType::FGTargetFind;
        m.FGType = FindingType::ItemDiff;
        m.senderName = name;
        m.sender = sender;
        Publish(m);
    });
}

// The lock is tested again here because misses from the touch surface come straight to this method
// and bypass the filter on PointerClick.
void DiffGameRootScript::OnError(glm::vec3 pos) {
    if (!errorLock_.locked()) errorLock_.Miss(*this, object(), errorTemplate, glm::vec2(pos));
}

void DiffGameRootScript::OnUpdate(float) {
    FollowGestures();
}

void DiffGameRootScript::FollowGestures() {
    engine::Runtime& rt = runtime();
    Statics& s = Statics::Of(rt);
    engine::Object* tr1 = s.tr1.get();
    engine::Object* tr2 = s.tr2.get();
    if (!tr1 || !tr2) return;
    auto& pointer = DiffGamePointerEventScript::State::Of(rt);
    const auto& touches = engine::input::Touches::Of(rt);

    if (touches.touchCount() >= 2) {
        pointer.IsDragging = false;
        if (!isScaling_) {
            isScaling_ = true;
            // The distance is taken once, when the second finger lands; PinchScale measures the
            // whole gesture against it.
            startDis_ = glm::distance(touches.GetTouch(0).position, touches.GetTouch(1).position);
        }
        // A pinch takes hold only if a pointer is down on a surface. The flag then stays set until
        // every finger is lifted, so the last finger left from a pinch neither pans the copies nor
        // makes a judged tap.
        if (!s.startScaling && pointer.ScalingStart) s.startScaling = true;
    } else {
        isScaling_ = false;
        if (touches.touchCount() == 0) s.startScaling = false;
    }

    if (isScaling_ && s.startScaling) {
        float d = glm::distance(touches.GetTouch(0).position, touches.GetTouch(1).position);
        // The scale is worked out from the start of the gesture, not from the last frame: from 0.5
        // with the fingers 200 apart, a distance of 300 gives 0.75. lastSize_ must therefore stay
        // unchanged during the pinch.
        float scale = PinchScale(lastSize_, d, startDis_);
        for (engine::Object* copy : {tr1, tr2}) copy->SetScale(glm::vec3(scale, scale, 1));
    } else {
        // lastPos_ is frozen during a drag and the full offset is added to it, so nothing
        // accumulates: from (1, 0), a press at (2, 1) and a finger now at (2.5, 1) give (1.5, 0).
        // Outside a drag it follows the copy, ready for the next one.
        if (pointer.IsDragging && !s.startScaling)
            tr1->SetLocalPosition(lastPos_ + (pointer.DragCurrentPos - pointer.DragStartPos));
        else
            lastPos_ = tr1->local().position;
        lastSize_ = tr1->local().scale.x;
    }

    // This runs after zooming too, since a smaller scale allows less panning: at 0.75 the limit is
    // 1.55 by 0.85, at 0.5 it is zero and the copies return to the centre.
    glm::vec2 kept = ClampCopyPosition(tr1->local().position, tr1->local().scale.x);
    if (kept != tr1->local().position) tr1->SetLocalPosition(kept);
    if (tr2->local().position != kept) tr2->SetLocalPosition(kept);
}

void DiffGameRootScript::GetHelp(engine::Runtime& runtime) {
    Statics& s = Statics::Of(runtime);
    if (!s.currentGame || RemainItemsCount(runtime) <= 0) return;
    if (auto* mask = framework::MaskPanelScript::Instance(runtime)) mask->ShowMask(true);
    for (engine::Object* copy : {s.tr1.get(), s.tr2.get()})
        if (copy) {
            // An intro zoom still running would overwrite the scale set below. Both copies must be
            // at rest before the tip reads the world positions of the differences.
            engine::Tweens::Of(runtime).KillTweensOf(*copy);
            copy->SetScale(glm::vec3(kDiffMinScale, kDiffMinScale, 1));
            copy->SetLocalPosition({0, 0});
        }
    for (const auto& info : s.currentGame->itemInfos) {
        if (std::find(s.completeSet.begin(), s.completeSet.end(), info.name) != s.completeSet.end()) continue;
        auto objects = DiffGameItemScript::Registry::Of(runtime).ObjectsOf(info.name);
        if (objects.size() < 2) break;
        glm::vec3 p1{objects[0]->WorldPosition(), 0}, p2{objects[1]->WorldPosition(), 0};
        glm::vec2 size = info.itemSprite ? info.itemSprite->size : glm::vec2(kDiffCorrectSpriteSize);
        // The tap on the tip is published as an ordinary PointerClick, so it goes through the same
        // filter and Judge as a tap on the picture.
        framework::TipPanelScript::ShowTip(runtime, p1, p2, size, info.name, [&runtime](engine::Object& hit) {
            EventMessage m;
            m.type = EventType::PointerClick;
            m.senderName = hit.name();
            m.sender = &hit;
            runtime.broker().Publish(m);
        });
        return;
    }
    // Nothing to point at after all: let the screen be touched again.
    if (auto* mask = framework::MaskPanelScript::Instance(runtime)) mask->ShowMask(false);
}

void DiffGameRootScript::OnDestroy() {
    engine::Runtime& rt = runtime();
    if (game_) {
        EventMessage m;
        m.type = EventType::FGEnd;
        m.FGType = FindingType::ItemDiff;
        m.senderName = LevelName();
        m.sender = game_;
        Publish(m);
    }
    if (widenedCamera_) {
        Statics& st = Statics::Of(rt);
        // Only the last root that widened the camera sets it back; see the count kept in OnCreate.
        if (--st.cameraWidenings == 0)
            if (auto* cam = ViewCamera(rt)) cam->orthographicSize = st.originCamSize;
    }
    widenedCamera_ = false;
}

}  // namespace modes

#pragma once
// The cells of the level lists, one per level: the thumbnail, the level's number or name, the best stars
// ever reached, a lock that shakes, and on hammer levels a hammer badge. A click enters the level, offers to
// restart a level already played, explains a lock, or (video levels of the hidden-object list) unlocks the
// level for a reward video.
//
// The four cells share LevelCell and differ in their title type, their label and their lock:
//
//   LevelTitleFindingCellScript    hidden objects; number in its section; locks by level type (finish the
//                                  previous level / a video / the list's header); hammer badge
//   LevelTitleBSFindingCellScript  big scenes; number; "finish the previous" lock
//   LevelTitleDiffCellScript       spot the difference; "—— name ——"; lock names the previous title; badge
//   LevelTitlePuzzleCellScript     puzzles; "—— name ——"; lock names the previous title
//
// The list calls SetCell once when it builds the cell; the saved state is read then and again at each
// click, and the cell does not redraw when the level is played elsewhere (the list is rebuilt when the
// player comes back). The badge, its found mark and the lock start hidden in the template: SetCell only
// ever shows them. Main thread only; everything a cell starts ends with it.
#include <functional>
#include <memory>
#include <string>

#include "data/catalogue/level_title_info.h"
#include "data/language/text_type.h"
#include "engine/anim/tween.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "meta/levels/level_list_rules.h"

namespace engine {
namespace text {
class Text;
}
namespace ui {
class Image;
}
}  // namespace engine
namespace framework {
class CellEffect;
}

namespace meta {

/// A press counts as a click only when the input saw one: a finger that dragged the list and lifted over
/// the cell is no click, however still it was when it lifted.
class LevelCell : public engine::Component, public engine::input::PointerClickHandler {
public:
    /// Dark cover over the thumbnail, shown while locked.
    engine::Ref<engine::ui::Image> _thumbImage;
    engine::Ref<engine::ui::Image> _mask;
    /// The lock; what the shake turns. Starts hidden.
    engine::Ref<engine::Object> _lockIcon;
    /// Parent of the star images: child i shows while i < the best stars.
    engine::Ref<engine::Object> starRoot;

    /// Lock shake: out, over and back, twice.
    static constexpr float kShakeDegrees = 15;
    static constexpr float kShakeOut = 0.05f;
    static constexpr float kShakeOver = 0.1f;
    static constexpr int kShakeLoops = 2;
    /// The unlock: the lock shakes at kUnlockShakeAt, then lock and cover fade out from kUnlockFadeAt.
    static constexpr float kUnlockShakeAt = 1.0f;
    static constexpr float kUnlockFadeAt = 1.4f;
    static constexpr float kUnlockFade = 0.5f;

    /// The title shown, or null before SetCell.
    virtual data::LevelTitleInfo* title() const = 0;

    /// Plays the unlock (shake, then the lock and the cover fade away; the lock object stays active), then
    /// runs callback when given. Ends with the cell: a cell destroyed meanwhile never runs it.
    void UnLockAnim(std::function<void()> callback);

    /// The click rules (also what a press on the cell runs).
    void Click();

    void OnPointerClick(engine::input::PointerEvent& e) override;

    static void Describe(auto& s) {
        s.Field("_thumbImage", &LevelCell::_thumbImage)
            .Field("_mask", &LevelCell::_mask)
            .Field("_lockIcon", &LevelCell::_lockIcon)
            .Field("starRoot", &LevelCell::starRoot)
            .Action("Click", &LevelCell::Click);
    }

protected:
    /// Builds the lock shake and connects the press feedback.
    void OnCreate() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

    /// The press feedback whose click runs the click rules; none for a cell clicked only through Click.
    virtual framework::CellEffect* pressFeedback() const = 0;
    /// The kind of lock this title has.
    virtual CellLock lock() const { return CellLock::FinishPrevious; }
    /// Explains the lock (after the shake).
    virtual void ExplainLock() = 0;
    /// The video unlock (after the shake); only cells with a video lock offer it.
    virtual void OfferVideoUnlock() {}

    /// Thumbnail, lock, cover and best stars of `t`; the cover's alpha is lockedAlpha while locked.
    void ShowTitle(const data::LevelTitleInfo& t, float lockedAlpha);
    /// The hammer badge, with its first child (the found mark) shown when found.
    static void ShowHammer(engine::Object* badge, bool found);
    /// Restarts the lock shake.
    void Shake();

private:
    void EnterFresh(data::LevelTitleInfo& t);
    void AskRestart(data::LevelTitleInfo& t);
    /// Clears the level's saved progress (item records, current stars), keeping its best stars.
    void ResetProgress(data::LevelTitleInfo& t);

    engine::Sequence lockedSeq;
    /// The input clicked the cell since the press feedback last ran the click rules.
    bool clicked_ = false;
};

/// A title's place in its mode's list shown as a number: "finish level N - 1 first".
class NumberedLevelCell : public LevelCell {
public:
    /// The number as shown.
    engine::Ref<engine::text::Text> _index;
    engine::Ref<framework::CellEffect> cellEffect;

    static void Describe(auto& s) {
        s.template Inherit<LevelCell>()
            .Field("_index", &NumberedLevelCell::_index)
            .Field("cellEffect", &NumberedLevelCell::cellEffect);
    }

protected:
    framework::CellEffect* pressFeedback() const override { return cellEffect.get(); }
    /// The number shown, 0 when it is not a number.
    int shownNumber() const;
    /// Shakes and shows "finish level {shown number - 1} first" with the given message.
    void ExplainByNumber(data::TextType message);
};

class LevelTitleFindingCellScript final : public NumberedLevelCell {
public:
    /// The badge of a hammer level; its first child marks the hammer found. Starts hidden.
    engine::Ref<engine::Object> hammerIcon;
    /// The title shown (a hidden-object title only).
    std::shared_ptr<data::FindingGameLevelTitleInfo> _titleInfo;

    /// The position the video unlock asks for.
    static constexpr const char* kVideoPosition = "unlock2";
    /// Keys a video unlock takes (never below zero).
    static constexpr int kVideoUnlockKeys = 3;
    static constexpr const char* kVideoUnlockUse = "解锁关卡";
    /// Cover alpha while locked.
    static constexpr float kLockedAlpha = 0.4f;

    /// Shows the title with its number in its section; a locked reward-video title hides the cell (the
    /// list shows it again when it unlocks it).
    void SetCell(const std::shared_ptr<data::LevelTitleInfo>& titleInfo, int index);
    data::LevelTitleInfo* title() const override { return _titleInfo.get(); }

    static void Describe(auto& s) {
        s.template Inherit<NumberedLevelCell>().Field("hammerIcon", &LevelTitleFindingCellScript::hammerIcon);
    }

protected:
    CellLock lock() const override;
    void ExplainLock() override;
    void OfferVideoUnlock() override;

private:
    void WatchForUnlock();
};

class LevelTitleBSFindingCellScript final : public NumberedLevelCell {
public:
    std::shared_ptr<data::BSFindingGameLevelTitleInfo> _titleInfo;

    static constexpr float kLockedAlpha = 0.4f;

    void SetCell(const std::shared_ptr<data::LevelTitleInfo>& titleInfo, int index);
    data::LevelTitleInfo* title() const override { return _titleInfo.get(); }

    static void Describe(auto& s) { s.template Inherit<NumberedLevelCell>(); }

protected:
    void ExplainLock() override;
};

/// A cell labelled with its title's name, whose lock names the title before it in the list.
class NamedLevelCell : public LevelCell {
public:
    /// "—— name ——".
    engine::Ref<engine::text::Text> _title;

    static constexpr float kLockedAlpha = 1;

    static void Describe(auto& s) { s.template Inherit<LevelCell>().Field("_title", &NamedLevelCell::_title); }

    /// The label of a title's name.
    static std::string Label(const std::string& name) { return "—— " + name + " ——"; }

protected:
    /// Shows `t` (or hides the cell when there is none).
    void ShowNamed(const data::LevelTitleInfo* t);
    /// Shows "finish {previous title's name} first"; nothing for the first title or one not listed.
    void ExplainByPrevious(const data::LevelTitleInfo* previous);
};

class LevelTitleDiffCellScript final : public NamedLevelCell {
public:
    engine::Ref<engine::Object> hammerIcon;
    engine::Ref<framework::CellEffect> effect;
    /// Authored with the cell; nothing reads it.
    engine::Ref<engine::ui::Image> _root;
    std::shared_ptr<data::DiffGameLevelTitleInfo> _titleInfo;

    /// Shows the title; none hides the cell.
    void SetCell(const std::shared_ptr<data::LevelTitleInfo>& titleInfo);
    data::LevelTitleInfo* title() const override { return _titleInfo.get(); }

    static void Describe(auto& s) {
        s.template Inherit<NamedLevelCell>()
            .Field("hammerIcon", &LevelTitleDiffCellScript::hammerIcon)
            .Field("effect", &LevelTitleDiffCellScript::effect)
            .Field("_root", &LevelTitleDiffCellScript::_root);
    }

protected:
    framework::CellEffect* pressFeedback() const override { return effect.get(); }
    void ExplainLock() override;
};

class LevelTitlePuzzleCellScript final : public NamedLevelCell {
public:
    engine::Ref<framework::CellEffect> cellEffect;
    std::shared_ptr<data::PuzzleGameLevelTitleInfo> _titleInfo;

    void SetCell(const std::shared_ptr<data::LevelTitleInfo>& titleInfo);
    data::LevelTitleInfo* title() const override { return _titleInfo.get(); }

    static void Describe(auto& s) {
        s.template Inherit<NamedLevelCell>().Field("cellEffect", &LevelTitlePuzzleCellScript::cellEffect);
    }

protected:
    framework::CellEffect* pressFeedback() const override { return cellEffect.get(); }
    void ExplainLock() override;
};

}  // namespace meta

#pragma once
// The level lists of the four level modes: a vertical scroll view with one cell per title of the mode's
// title list, in list order, closed by a cell saying more levels are coming. A list is built once, when
// its home scene places it, from the saved state; a level played and left leads back through a new home
// scene, which builds the list again.
//
//   FindingGameTitleRootScript    hidden objects: three two-column sections by level type (Normal,
//                                 MustVideo, RewardVideo), each numbered from 1 and closed by its own cell,
//                                 and, while video levels are locked, the unlock header above them
//   BSFindingGameTitleRootScript  big scenes: one two-column section
//   DiffGameTitleRootScript       spot the difference: one column of wide cells
//   PuzzleGameTitleRootScript     puzzles: one column of wide cells
//
// While a mode's tutorial is due the list names its first cell ("FirstFindingGame", "FirstBSFindingGame",
// "FirstDiffGame", "FirstPuzzleGame") and registers it as a position source, so that the tutorial's
// pointer finds it; at most once per list. The templates are content addresses (cellTemplate ...); the
// cell template's root carries the mode's cell component. Main thread only; what a list starts ends with it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/level_title_info.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RectTransform;
class Routine;
namespace ui {
class ScrollRect;
}
}  // namespace engine

namespace meta {

class FindingGameItemHeaderScript;
class LevelTitleBSFindingCellScript;
class LevelTitleDiffCellScript;
class LevelTitleFindingCellScript;
class LevelTitlePuzzleCellScript;
class WattingCellScript;

/// What the four lists share: building cells from a template, the fixed first-cell name, and the scroll
/// into view on the first frame (from a few titles down to the top while the content fades in).
class LevelListBase : public engine::Component {
public:
    /// The scroll into view.
    static constexpr float kScrollInSeconds = 0.8f;

    engine::Ref<engine::ui::ScrollRect> scroller;
    std::string cellTemplate;

protected:
    /// Builds one instance of `address` under `parent` (hooks run now) and returns its root object.
    engine::Object& Build(const std::string& address, engine::Object& parent);
    /// Gives `cell` the tutorial's fixed name and registers it as a position source, once per list.
    void NameFirstCell(engine::Object& cell, const char* name);
    /// Starts the scroll into view from `titlesAhead` titles below the top.
    void ScrollIn(int titleCount, int titlesAhead);

private:
    engine::Routine ScrollInRoutine(int titleCount, int titlesAhead);
    bool first_named_ = false;
};

class FindingGameTitleRootScript final : public LevelListBase {
public:
    using LevelType = data::FindingGameLevelTitleInfo::LevelType;

    /// Cells per row; the sections' grids are authored to match.
    static constexpr int SCCellWidth = 2;
    static constexpr const char* kFirstCellName = "FirstFindingGame";
    /// Rows the scroll into view starts below the top.
    static constexpr int kScrollInTitles = 4;
    /// The scroll that brings an unlocked video level to the middle.
    static constexpr float kJumpSeconds = 1;

    engine::Ref<engine::RectTransform> normalRoot;
    engine::Ref<engine::RectTransform> mastVRoot;
    engine::Ref<engine::RectTransform> rewardVRoot;
    std::string headerTemplate;
    std::string waittingMoreCell;
    /// Set while building: the closing cell of the video section, the content, the header.
    engine::Ref<WattingCellScript> RewardCell;
    engine::Ref<engine::RectTransform> contentRectTrans;
    engine::Ref<FindingGameItemHeaderScript> HeaderCtrl;
    /// The cells of each section in list order, by level type.
    std::array<std::vector<engine::Ref<LevelTitleFindingCellScript>>, 3> cellScripts;

    /// The container of a level type's section; null for another value.
    engine::RectTransform* GetCellRoot(LevelType type) const;
    /// Each section's height from its visible cells and its closing cell.
    void UpdateContentHeight();
    /// The header shows the first locked video level, when there is one.
    void RefreshHeader();
    /// The video section's closing cell: the free or paid unlock while video levels are locked, else
    /// "more levels coming" with its button switched off.
    void RefreshMoreText();
    /// After a granted unlock: shows the first hidden video cell, scrolls it to the middle of the view and
    /// plays its unlock, then refreshes the header and the closing cell. The unlock itself is already saved.
    void JumpToUnlockedLevelTitleAndUnLock();

    static void Describe(auto& s) {
        s.Field("normalRoot", &FindingGameTitleRootScript::normalRoot)
            .Field("mastVRoot", &FindingGameTitleRootScript::mastVRoot)
            .Field("rewardVRoot", &FindingGameTitleRootScript::rewardVRoot)
            .Field("cellTemplate", &FindingGameTitleRootScript::cellTemplate)
            .Field("headerTemplate", &FindingGameTitleRootScript::headerTemplate)
            .Field("waittingMoreCell", &FindingGameTitleRootScript::waittingMoreCell)
            .Field("scroller", &FindingGameTitleRootScript::scroller);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    /// Ends the closing cell's listener while the cell still stands.
    void OnDestroy() override { more_listeners_.reset(); }
    bool wantsUpdate() const override { return false; }

private:
    /// The video section's cells that are locked, and their titles' numbers.
    LevelTitleFindingCellScript* FirstLockedRewardCell(int* number = nullptr) const;
    engine::Routine Jump(engine::Ref<LevelTitleFindingCellScript> cell);

    int title_count_ = 0;
    std::unique_ptr<engine::Lifetime> more_listeners_;
};

class BSFindingGameTitleRootScript final : public LevelListBase {
public:
    static constexpr int SCCellWidth = 2;
    static constexpr const char* kFirstCellName = "FirstBSFindingGame";
    static constexpr int kScrollInTitles = 4;

    engine::Ref<engine::RectTransform> Root;
    std::string waittingMoreCell;
    std::vector<engine::Ref<LevelTitleBSFindingCellScript>> cellScripts;

    static void Describe(auto& s) {
        s.Field("Root", &BSFindingGameTitleRootScript::Root)
            .Field("cellTemplate", &BSFindingGameTitleRootScript::cellTemplate)
            .Field("waittingMoreCell", &BSFindingGameTitleRootScript::waittingMoreCell)
            .Field("scroller", &BSFindingGameTitleRootScript::scroller);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine NameFirstLater();
};

/// The one-column lists: a cell per title under `root`, the closing cell after `root`.
template <class Cell>
class WideLevelList : public LevelListBase {
public:
    static constexpr int kScrollInTitles = 2;

    engine::Ref<engine::RectTransform> root;
    std::string waittingTemplate;
    std::vector<engine::Ref<Cell>> cellScripts;

protected:
    /// Builds the cells of `titles`, names the first one `firstName` on the next frame while `tutorial` is
    /// current and unfinished, adds the closing cell and sizes `root`.
    template <class Title>
    void BuildList(const std::vector<std::shared_ptr<Title>>& titles, data::TutorialType tutorial,
                   const char* firstName);
    void OnStart() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine NameFirstLater(data::TutorialType tutorial, const char* firstName);
};

class DiffGameTitleRootScript final : public WideLevelList<LevelTitleDiffCellScript> {
public:
    static constexpr const char* kFirstCellName = "FirstDiffGame";
    /// Authored with the list; nothing reads it.
    std::string headerTemplate;

    static void Describe(auto& s) {
        s.Field("root", &DiffGameTitleRootScript::root)
            .Field("cellTemplate", &DiffGameTitleRootScript::cellTemplate)
            .Field("headerTemplate", &DiffGameTitleRootScript::headerTemplate)
            .Field("waittingTemplate", &DiffGameTitleRootScript::waittingTemplate)
            .Field("scroller", &DiffGameTitleRootScript::scroller);
    }

protected:
    void OnCreate() override;
};

class PuzzleGameTitleRootScript final : public WideLevelList<LevelTitlePuzzleCellScript> {
public:
    static constexpr const char* kFirstCellName = "FirstPuzzleGame";

    static void Describe(auto& s) {
        s.Field("root", &PuzzleGameTitleRootScript::root)
            .Field("cellTemplate", &PuzzleGameTitleRootScript::cellTemplate)
            .Field("waittingTemplate", &PuzzleGameTitleRootScript::waittingTemplate)
            .Field("scroller", &PuzzleGameTitleRootScript::scroller);
    }

protected:
    void OnCreate() override;
};

}  // namespace meta

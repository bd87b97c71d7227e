/*
 * Builds the scrolling level lists and moves them. On creation a list turns its catalogue into
 * cells built from templates, adds a closing cell and sizes its containers by the list rules; on
 * start it fades in while scrolling to the top. The hidden-object list also splits its titles over
 * three sections and may get a header, whose callback shows the next hidden cell, scrolls to it,
 * plays its unlock and then refreshes the header and the closing cell. Routines wait a frame
 * before they measure or scroll, because positions mean nothing until the layout has run.
 */
#include "meta/levels/level_lists.h"

#include <algorithm>

#include "data/catalogue/level_data.h"
#include "data/rules/stats_manager.h"
#include "data/sound/sound_manager.h"
#include "engine/anim/ease.h"
#include "engine/content/templates.h"
#include "engine/core/error.h"
#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "framework/assets/data_object.h"
#include "framework/entities/transform_world_position_linker.h"
#include "meta/levels/current_tutorial.h"
#include "meta/levels/finding_game_item_header_script.h"
#include "meta/levels/level_cells.h"
#include "meta/levels/level_list_rules.h"
#include "meta/levels/watting_cell_script.h"

namespace meta {

namespace {

/// The component T on a built template's root; a template without one is a content error.
template <class T>
T& RootComponent(engine::Object& built, const std::string& address) {
    // Callers get a reference and use it without a check, so a missing component has to stop here.
    if (T* t = built.Get<T>()) return *t;
    throw engine::ContentError("template '" + address + "' has no " + typeid(T).name() + " on its root");
}

// Keeps the width and ignores a null rectangle, so callers can pass a container that was not
// assigned.
void SetHeight(engine::RectTransform* rect, float height) {
    if (rect) rect->SetSize({rect->size().x, height});
}

/// Top and bottom edges (world y) of a rectangle.
std::pair<float, float> VerticalEdges(const engine::RectTransform& rect) {
    // Corner 1 is a top corner and corner 0 a bottom one, so the pair reads top first and first
    // minus second is the height in world units.
    glm::vec2 corners[4];
    rect.WorldCorners(corners);
    return {corners[1].y, corners[0].y};
}

// The tutorial must be both the current one and unfinished.
bool TutorialDue(engine::Runtime& rt, data::TutorialType type) {
    return CurrentTutorial::Of(rt).type == type && !data::StatsManager::Of(rt).IsTutorialFinished(type);
}

}  // namespace

// ---- LevelListBase

engine::Object& LevelListBase::Build(const std::string& address, engine::Object& parent) {
    engine::content::TemplateLibrary* templates = framework::AddressableAsset_Template::Library(runtime());
    if (!templates) throw engine::UsageError(object().path() + ": no template library to build '" + address + "'");
    return templates->InstantiateUnder(address, parent);
}

// Only the first call on a list has an effect, so a caller may offer each cell in turn and the
// earliest keeps the name.
void LevelListBase::NameFirstCell(engine::Object& cell, const char* name) {
    if (first_named_) return;
    first_named_ = true;
    cell.SetName(name);
    framework::TransformWorldPositionLinker::AddLinkSource(runtime(), cell);
}

void LevelListBase::ScrollIn(int titleCount, int titlesAhead) {
    if (!scroller) return;
    // Hidden until the scroll starts, so the first frame never shows the list at rest.
    if (auto* content = scroller->content.get())
        if (auto* group = content->object().Get<engine::ui::CanvasGroup>()) group->alpha = 0;
    Start(ScrollInRoutine(titleCount, titlesAhead));
}

// Position and alpha share one eased factor k. With 20 titles and 5 ahead the scroll starts at 1 -
// 5/20 = 0.75; at half time OutSine gives k of about 0.71, so the position is about 0.93 and the
// alpha 0.71.
engine::Routine LevelListBase::ScrollInRoutine(int titleCount, int titlesAhead) {
    // One frame for the layout to size the content, so that the position means what it says.
    co_await engine::NextFrame();
    // Read after the wait, since the scroll view may have gone during that frame.
    engine::ui::ScrollRect* view = scroller.get();
    if (!view) co_return;
    engine::ui::CanvasGroup* group = view->content ? view->content->object().Get<engine::ui::CanvasGroup>() : nullptr;
    const float from = ScrollInStart(titleCount, titlesAhead);
    // Stepped here rather than by tweens, so that it ends with the list wherever the player goes.
    for (float t = 0; t < kScrollInSeconds; t += runtime().time().realDt) {
        const float k = engine::EaseValue(engine::Ease::OutSine, t / kScrollInSeconds);
        view->SetVerticalNormalizedPosition(from + (1 - from) * k);
        if (group) group->alpha = k;
        co_await engine::NextFrame();
    }
    // The loop ends once t reaches the duration, without drawing k = 1, so the end state is set
    // here; otherwise the list would rest slightly short of the top and not quite opaque.
    view->SetVerticalNormalizedPosition(1);
    if (group) group->alpha = 1;
}

// ---- the hidden-object list

engine::RectTransform* FindingGameTitleRootScript::GetCellRoot(LevelType type) const {
    // Null for a section whose container is not assigned; callers then skip that section and its
    // titles.
    switch (type) {
        case LevelType::Normal:
            return normalRoot.get();
        case LevelType::MustVideo:
            return mastVRoot.get();
        case LevelType::RewardVideo:
            return rewardVRoot.get();
    }
    return nullptr;
}

void FindingGameTitleRootScript::OnCreate() {
    engine::Runtime& rt = runtime();
    if (scroller) contentRectTrans = scroller->content;
    for (auto& cells : cellScripts) cells.clear();
    // The next number in each section, indexed by the level type's value. Titles typed Normal,
    // MustVideo, Normal are numbered 1, 1, 2.
    std::array<int, 3> numbers{1, 1, 1};
    const auto& list = data::FindingGameTitleSetting::Instance(rt);
    const bool tutorialDue = !data::StatsManager::Of(rt).IsTutorialFinished(data::TutorialType::FindingGame);
    if (list) {
        // Counts the whole catalogue, including titles that get no cell or a hidden one; the
        // scroll-in uses it.
        title_count_ = static_cast<int>(list->titles.size());
        for (const auto& title : list->titles) {
            engine::RectTransform* container = GetCellRoot(title->type);
            if (!container) continue;
            engine::Object& built = Build(cellTemplate, container->object());
            auto& cell = RootComponent<LevelTitleFindingCellScript>(built, cellTemplate);
            if (title->type == LevelType::Normal && tutorialDue) NameFirstCell(built, kFirstCellName);
            const auto type = static_cast<std::size_t>(title->type);
            cell.SetCell(title, numbers[type]);
            // Hidden cells are kept too, so a cell's index plus one stays equal to the number it
            // was given.
            cellScripts[type].emplace_back(cell);
            numbers[type] += 1;
        }
    }

    // The header is built only when a reward-video level is still locked, so HeaderCtrl may stay
    // empty and later code has to test it.
    int number = 0;
    if (LevelTitleFindingCellScript* locked = FirstLockedRewardCell(&number); locked && contentRectTrans) {
        engine::Object& built = Build(headerTemplate, contentRectTrans->object());
        built.SetSiblingIndex(0);
        auto& header = RootComponent<FindingGameItemHeaderScript>(built, headerTemplate);
        HeaderCtrl = header;
        header.SetHeader(*locked->_titleInfo, number);
        // The callback holds a Ref and not a bare this, so a call that comes after the list is
        // gone does nothing.
        engine::Ref<FindingGameTitleRootScript> self(this);
        header.callback.Add([self] {
            if (auto* l = self.get()) l->JumpToUnlockedLevelTitleAndUnLock();
        });
    }

    for (LevelType type : {LevelType::Normal, LevelType::MustVideo, LevelType::RewardVideo}) {
        engine::RectTransform* container = GetCellRoot(type);
        if (!container) continue;
        engine::Object& built = Build(waittingMoreCell, container->object());
        auto& closing = RootComponent<WattingCellScript>(built, waittingMoreCell);
        // Overwritten on each pass, so the order of the types matters: RewardVideo comes last, and
        // its closing cell is the one that gets the button and the changing text.
        RewardCell = closing;
        closing.UseText(WattingCellScript::kComingText);
    }
    // The button works through the header, so it is wired only when there is one. Its listener is
    // tied to its own Lifetime, which lets RefreshMoreText drop it before the list ends.
    if (HeaderCtrl && RewardCell && RewardCell->btn) {
        more_listeners_ = std::make_unique<engine::Lifetime>();
        engine::Ref<FindingGameTitleRootScript> self(this);
        RewardCell->btn->OnClick(
            [self] {
                auto* l = self.get();
                if (!l || !l->HeaderCtrl) return;
                engine::Runtime& rt = l->runtime();
                data::SoundManager::PlayerEffectSound(rt, data::SoundManager::Sounds(rt).clickSound);
                l->HeaderCtrl->AddLevel();
                // Tested again because l was read before AddLevel ran.
                if (self) self->RefreshMoreText();
            },
            *more_listeners_);
        RefreshMoreText();
    }
    // Comes after the cells are set, because SetCell decides which of them are active and the
    // height counts only those.
    UpdateContentHeight();
}

void FindingGameTitleRootScript::OnStart() {
    ScrollIn(title_count_, kScrollInTitles);
}

// Has to run again whenever a cell is shown or hidden. Three active cells share two rows with the
// closing cell: 2 * 305 + 40 = 650. Four need a third row for it: 955. An empty section still has
// one row: 345.
void FindingGameTitleRootScript::UpdateContentHeight() {
    for (LevelType type : {LevelType::Normal, LevelType::MustVideo, LevelType::RewardVideo}) {
        int active = 0;
        for (const auto& cell : cellScripts[static_cast<std::size_t>(type)])
            if (cell && cell->object().activeSelf()) active += 1;
        SetHeight(GetCellRoot(type), SectionHeight(active));
    }
}

// Goes by the title's saved state, not by whether the cell is visible. The number is written only
// when a cell is found.
LevelTitleFindingCellScript* FindingGameTitleRootScript::FirstLockedRewardCell(int* number) const {
    const auto& cells = cellScripts[static_cast<std::size_t>(LevelType::RewardVideo)];
    for (std::size_t i = 0; i < cells.size(); ++i) {
        LevelTitleFindingCellScript* cell = cells[i].get();
        if (cell && cell->_titleInfo && !cell->_titleInfo->unlocked()) {
            if (number) *number = static_cast<int>(i) + 1;
            return cell;
        }
    }
    return nullptr;
}

// When no locked level is left, the header keeps what it shows.
void FindingGameTitleRootScript::RefreshHeader() {
    int number = 0;
    LevelTitleFindingCellScript* locked = FirstLockedRewardCell(&number);
    if (locked && HeaderCtrl) HeaderCtrl->SetHeader(*locked->_titleInfo, number);
}

// While a reward-video level is locked the text tells whether the free unlock is ready or still
// waiting.
void FindingGameTitleRootScript::RefreshMoreText() {
    WattingCellScript* closing = RewardCell.get();
    if (!closing) return;
    if (FirstLockedRewardCell()) {
        closing->UseText(data::StatsManager::Of(runtime()).CanUnlockNow() ? WattingCellScript::kFreeUnlockText
                                                                          : WattingCellScript::kWaitUnlockText);
        return;
    }
    // Nothing is left to unlock, so the closing cell becomes a plain notice and its button stops
    // responding.
    closing->UseText(WattingCellScript::kComingText);
    if (auto* button = closing->btn.get()) {
        more_listeners_.reset();
        button->onClick.Clear();
        button->SetInteractable(false);
    }
}

void FindingGameTitleRootScript::JumpToUnlockedLevelTitleAndUnLock() {
    // The cells hidden at build are the video levels that were locked then; the first one is the level the
    // grant just unlocked.
    for (const auto& ref : cellScripts[static_cast<std::size_t>(LevelType::RewardVideo)]) {
        LevelTitleFindingCellScript* cell = ref.get();
        // Active cells were open at build or shown by an earlier jump. With levels 1 and 2 open at
        // build and 3 to 5 hidden, the first call shows 3 and the next one 4.
        if (!cell || cell->object().activeSelf()) continue;
        cell->object().SetActive(true);
        // The section must grow before Jump measures it, or the new cell could lie outside the
        // content's height.
        UpdateContentHeight();
        Start(Jump(ref));
        return;
    }
}

// Scrolls the cell to the middle of the view, then plays its unlock. Without a scroll view or
// content the scroll is skipped and the unlock still plays.
engine::Routine FindingGameTitleRootScript::Jump(engine::Ref<LevelTitleFindingCellScript> cell) {
    co_await engine::NextFrame();  // the layout places the cell shown
    engine::ui::ScrollRect* view = scroller.get();
    engine::RectTransform* content = contentRectTrans.get();
    auto* cellRect = cell ? cell->object().Get<engine::RectTransform>() : nullptr;
    if (view && content && cellRect) {
        const auto [top, bottom] = VerticalEdges(*content);
        const auto [cellTop, cellBottom] = VerticalEdges(*cellRect);
        // Measured in the world, moved in the content's own units (canvas pixels).
        const float contentHeight = content->size().y;
        // World units per content unit. Content 2000 units high that spans 10 world units gives
        // 0.005, so a cell centre 6 world units below the top is 1200 units down. An empty content
        // uses 1 to avoid dividing by zero.
        const float perUnit = contentHeight > 0 ? (top - bottom) / contentHeight : 1.f;
        const float viewHeight = view->viewRect().size().y;
        const float fromTop = (top - (cellTop + cellBottom) / 2) / perUnit;
        const float position = CenteringPosition(fromTop, viewHeight, contentHeight);
        // Turns the normalized position back into a distance scrolled from the top. With the cell
        // 1200 down, a view of 800 and content of 2000, the position is 1/3 and the offset 2/3 *
        // 1200 = 800, which puts the cell 400 below the view's top, its middle. Content shorter
        // than the view gives 0.
        const float offset = (1 - position) * std::max(contentHeight - viewHeight, 0.f);
        // Leftover momentum from a drag would otherwise pull against the steps below.
        view->StopMovement();
        const float start = content->anchoredPosition().y;
        for (float t = 0; t < kJumpSeconds; t += runtime().time().realDt) {
            const float k = engine::EaseValue(engine::Ease::InOutQuad, t / kJumpSeconds);
            content->SetAnchoredPosition({content->anchoredPosition().x, start + (offset - start) * k});
            co_await engine::NextFrame();
        }
        content->SetAnchoredPosition({content->anchoredPosition().x, offset});
    }
    // The cell may have been destroyed while the list was scrolling.
    if (!cell) co_return;
    engine::Ref<FindingGameTitleRootScript> self(this);
    // The refresh waits for the animation's end; if the cell is destroyed first, it does not run
    // from here.
    cell->UnLockAnim([self] {
        if (auto* l = self.get()) {
            l->RefreshHeader();
            l->RefreshMoreText();
        }
    });
}

// ---- the big-scene list

void BSFindingGameTitleRootScript::OnCreate() {
    // Without a container no cells are built, and OnStart then scrolls with a count of zero, which
    // starts at the top.
    if (!Root) return;
    cellScripts.clear();
    const auto& list = data::BSFindingGameTitleSetting::Instance(runtime());
    int number = 1;
    if (list) {
        for (const auto& title : list->titles) {
            engine::Object& built = Build(cellTemplate, Root->object());
            auto& cell = RootComponent<LevelTitleBSFindingCellScript>(built, cellTemplate);
            cell.SetCell(title, number++);
            cellScripts.emplace_back(cell);
        }
    }
    // NameFirstLater reads the front of cellScripts, so it must not start on an empty list.
    if (!cellScripts.empty()) Start(NameFirstLater());
    engine::Object& closing = Build(waittingMoreCell, Root->object());
    RootComponent<WattingCellScript>(closing, waittingMoreCell).UseText(WattingCellScript::kComingText);
    SetHeight(Root.get(), SectionHeight(static_cast<int>(cellScripts.size())));
}

engine::Routine BSFindingGameTitleRootScript::NameFirstLater() {
    // The current tutorial is read a frame later, so one that is set during the frame of creation
    // still counts.
    co_await engine::NextFrame();
    if (TutorialDue(runtime(), data::TutorialType::BSFindingGame))
        if (auto* first = cellScripts.front().get()) NameFirstCell(first->object(), kFirstCellName);
}

void BSFindingGameTitleRootScript::OnStart() {
    ScrollIn(static_cast<int>(cellScripts.size()), kScrollInTitles);
}

// ---- the one-column lists

template <class Cell>
template <class Title>
void WideLevelList<Cell>::BuildList(const std::vector<std::shared_ptr<Title>>& titles, data::TutorialType tutorial,
                                    const char* firstName) {
    // Cleared before the root is tested, so a list without a root reports zero cells to OnStart.
    cellScripts.clear();
    if (!root) return;
    for (const auto& title : titles) {
        engine::Object& built = this->Build(this->cellTemplate, root->object());
        auto& cell = RootComponent<Cell>(built, this->cellTemplate);
        cell.SetCell(title);
        cellScripts.emplace_back(cell);
    }
    if (!cellScripts.empty()) this->Start(NameFirstLater(tutorial, firstName));
    // The closing cell goes beside the root, as its parent's last child, and not inside it. The
    // root's height therefore covers the titles alone: 10 titles make 3200.
    if (engine::Object* parent = root->object().parent()) {
        engine::Object& closing = this->Build(waittingTemplate, *parent);
        closing.SetSiblingIndex(static_cast<int>(parent->childCount()) - 1);
    }
    SetHeight(root.get(), kWideCellHeight * static_cast<float>(titles.size()));
}

template <class Cell>
engine::Routine WideLevelList<Cell>::NameFirstLater(data::TutorialType tutorial, const char* firstName) {
    co_await engine::NextFrame();
    if (TutorialDue(this->runtime(), tutorial))
        if (auto* first = cellScripts.front().get()) this->NameFirstCell(first->object(), firstName);
}

template <class Cell>
void WideLevelList<Cell>::OnStart() {
    this->ScrollIn(static_cast<int>(cellScripts.size()), kScrollInTitles);
}

void DiffGameTitleRootScript::OnCreate() {
    const auto& list = data::DiffGameTitleSetting::Instance(runtime());
    // A missing catalogue passes an empty vector, so the closing cell is still built and the root
    // shrinks to zero height.
    BuildList(list ? list->titles : std::vector<std::shared_ptr<data::DiffGameLevelTitleInfo>>{},
              data::TutorialType::DiffGame, kFirstCellName);
}

void PuzzleGameTitleRootScript::OnCreate() {
    const auto& list = data::PuzzleGameTitleSetting::Instance(runtime());
    BuildList(list ? list->titles : std::vector<std::shared_ptr<data::PuzzleGameLevelTitleInfo>>{},
              data::TutorialType::PuzzleGame, kFirstCellName);
}

// The template's member bodies are in this source file, so other sources can link only to the cell
// types instantiated here; another one-column list needs its own line.
template class WideLevelList<LevelTitleDiffCellScript>;
template class WideLevelList<LevelTitlePuzzleCellScript>;

}  // namespace meta

#pragma once
// The timed round's controller, the one component of the play scene "Game_大找茬" that owns the board.
//
// When created it sizes every catalogue picture in grid cells; one frame later it draws the board,
// counts the rows the content holds and packs the pictures, spawning one per frame; when the last one
// stands it builds its lookups, asks for the first target group, publishes TargetFindingGameStart
// (which starts the clock, see StatsManager), widens the scroll content to the board and starts judging
// taps. Each find is scored and published as TargetFindingGameItemFind and replaced by a smaller unused
// picture when one fits; each completed group publishes TargetFindingGameGroupFind. A wrong tap locks
// the board for the settings' TargetFindingGameErrorSuspendTime. The highlight hint (the flashlight)
// marks every board picture of the current tag for `heighLightTime` seconds; a new hint restarts a
// running one.
//
// Needs TargetFindingGameSetting::Instance loaded when it is created (the play scene lists its entry).
// Main thread only; every subscription, routine and tween it starts ends with it. The class-wide values
// (Statics) outlive the scene and are overwritten by the next round.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "data/language/language_holder.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/ref.h"
#include "framework/messages/event_message.h"
#include "modes/timed/timed_board.h"

namespace data {
struct TargetFindingGameSetting;
}
namespace engine {
class Routine;
namespace ui {
class Image;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace modes {

class TargetFindingGameRootScript : public engine::Component {
public:
    using ItemInfo = BoardItem;

    /// What the bars read of the current round; "--" and 0/0 while the board is being built.
    struct Statics {
        engine::Ref<TargetFindingGameRootScript> instance;
        std::string CurrentTag = "--";
        std::optional<data::LanguageHolder> CurrentTagLanguageHolder;
        int CurrentTagTargetCount = 0;
        int CurrentTagFoundCount = 0;
    };
    static Statics& Of(engine::Runtime& runtime);

    /// The tag text shown while no group is open.
    static constexpr const char* kNoTag = "--";
    /// Seconds a spawned picture takes to grow in, and a picture without a replacement to shrink away.
    static constexpr float kGrowSeconds = 0.4f;
    static constexpr float kShrinkSeconds = 0.25f;
    /// Seconds a tapped or expiring highlight marker takes to shrink away.
    static constexpr float kMarkerShrinkSeconds = 1.0f;
    /// Seconds the board takes to scroll to the first highlighted picture.
    static constexpr float kHintScrollSeconds = 0.25f;
    /// Content units added to the board's width, so the last column does not touch the edge.
    static constexpr float kContentMargin = 80;
    /// The orthographic size the round's camera shows.
    static constexpr float kCameraSize = 6.4f;
    /// Authored pixels per world unit, which the spawn position formula assumes.
    static constexpr float kPixelsPerUnit = 100;
    /// Sender name of the message a wrong tap publishes for the top bar's flag.
    static constexpr const char* kErrorClickSender = "errorclickIconShow";

    // ---- set in content
    /// Its world position is the centre-left corner of cell (0, 0).
    engine::Ref<engine::Object> startPos;
    /// Parent of the pictures and of the found and wrong-tap markers; lies under the click source.
    engine::Ref<engine::Object> root;
    /// The scroll view's content; its height fixes the rows, its width is set from the columns.
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    /// Parent of the highlight markers; lies under the click source.
    engine::Ref<engine::Object> heiLightRoot;
    /// Template addresses of the markers. A highlight marker's tappable part is a child of it.
    std::string heighLightTemplate;
    std::string errorTemplate;
    std::string correctTemplate;
    /// Shows the wrong-tap lock running down through its "_FillAmount"; may be unset.
    engine::Ref<engine::ui::Image> errorMat;
    /// Seconds a highlight hint lasts.
    float heighLightTime = 5;

    // ---- the round, readable by tests and the bars
    std::shared_ptr<data::TargetFindingGameSetting> setting;
    std::vector<BoardItemPtr> items;
    std::vector<BoardItemPtr> unusedItems;
    int width = 0;
    int height = 0;
    /// The board's pictures by name, in insertion order (a replacement takes its found picture's place).
    std::vector<std::pair<std::string, BoardItemPtr>> itemDic;
    /// How many board pictures carry each tag.
    std::map<std::string, int> tagDic;
    bool goneFirst = false;
    bool errorLock = false;
    float errorTimer = 0;
    int errorCounter = 0;
    int maxSize = 0;
    /// Real seconds since start-up of the last find, or of the start of play.
    double timeCounter = 0;

    /// Starts a highlight hint on the current round (restarting one that runs); nothing without a round.
    static void ShowHeighLightHint(engine::Runtime& runtime);
    /// Asks for the next target group; nothing when the board holds no tags.
    void CreateTargetTag();
    /// Whether play has started (the board is built and taps are judged).
    bool playing() const { return playing_; }
    bool hintRunning() const { return hintLeft_ > 0; }
    /// The board's picture of that name, or null.
    BoardItemPtr Find(const std::string& name) const;
    /// The world position a board picture is spawned at.
    glm::vec2 CellCentre(const BoardItem& item) const;
    /// The scene object of a board picture, or null.
    engine::Object* PictureOf(const std::string& name) const;

    static void Describe(auto& s) {
        s.Field("startPos", &TargetFindingGameRootScript::startPos)
            .Field("root", &TargetFindingGameRootScript::root)
            .Field("content", &TargetFindingGameRootScript::content)
            .Field("scrollRect", &TargetFindingGameRootScript::scrollRect)
            .Field("heiLightRoot", &TargetFindingGameRootScript::heiLightRoot)
            .Field("heighLightTemplate", &TargetFindingGameRootScript::heighLightTemplate)
            .Field("errorTemplate", &TargetFindingGameRootScript::errorTemplate)
            .Field("correctTemplate", &TargetFindingGameRootScript::correctTemplate)
            .Field("errorMat", &TargetFindingGameRootScript::errorMat)
            .Field("heighLightTime", &TargetFindingGameRootScript::heighLightTime);
    }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    engine::Routine SetUp();
    engine::Routine StartGame();
    void StartPlay();
    void FitContentHeight();
    void CentreRows();
    /// How far apart pictures land per authored pixel, in content units (1 on most screens, up to
    /// 1.125 on very tall ones, where the spawn formula spreads them).
    float Spread() const;
    engine::Object* createItem(const BoardItem& item);
    engine::Object* createItem(const BoardItem& item, glm::vec2 localPos);
    engine::Object* Spawn(const BoardItem& item);

    void OnBoardTap(const framework::EventMessage& message);
    void OnMarkerTap(const framework::EventMessage& message);
    void Find(const BoardItemPtr& cell, const framework::EventMessage& message);
    void WrongTap(const framework::EventMessage& message);
    void Replace(const BoardItemPtr& cell, engine::Object* picture);
    void CompleteGroup();
    void showHeighLightHint();
    void StartHint();
    void EndHint();
    engine::Object* Mark(const std::string& address, engine::Object& parent, glm::vec2 world);
    void EraseFromDic(const std::string& name);

    bool playing_ = false;
    float hintLeft_ = 0;
    engine::Ref<engine::Object> errorMarker_;
    std::vector<BoardItemPtr> catalogue_;
};

}  // namespace modes

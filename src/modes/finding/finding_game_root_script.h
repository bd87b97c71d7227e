#pragma once
// The controller at the root of a hidden-object level: FindingGameRootScript in normal levels and
// BSFindingGameRootScript on big maps. Both are FindingRoot<Mode>, one design with a few points that differ
// (the Mode structs in finding_game_root_script.cpp).
//
// When its object is created the controller builds the level from the current level data: it places the
// picture (the data's levelTemplate) under `root`, orders the items (tutorial items first, the rest
// shuffled by the runtime's random source), finds each item's object in the picture, and restores which
// were found from the saved records. It hands the items to the item strip when the strip's object reports
// its initialisation, publishes FGStart on the next frame, and publishes FGEnd when it is destroyed.
//
// Taps arrive as PointerClick messages. One is judged only when it has a sender, no miss lock is on and no
// pinch (or drag of the picture) is under way. A tap on an unfound item finds it; a tap on a found item or
// on anything else inside the level is a miss (error sound, a marker that counts the lock down); taps on
// objects outside `root` are ignored. The item strip turns a find into FGTargetFind after its fly-in.
//
// Saving: the found state of every item is written at each find and again on FGEnd, so a game that is
// closed or killed loses no find. A hammer item found in a hammer level grants its hammer when the find's
// marker goes (kFoundMarkerSeconds later), or at once when the level is left before that.
//
// Content conventions (kept by the levels and checked by the level content test):
//   - normal levels: each item's object is a direct child of the level object, named like the item; other
//     children are scenery;
//   - big maps: each item's object lies anywhere below the level object and is named "_Item_" + item name;
//     the level object's own SpriteRenderer is the map, which the map camera fits itself to;
//   - item objects carry a collider, a SpriteRenderer and a PointerEventSender; scenery whose taps should
//     count as misses carry a collider and a sender too;
//   - the strip's object is named with the mode's prefix and carries a SceneObjectStateEventSender.
// Saved records naming no item in play are passed over.
//
// Main thread only. Needs GameSetting::Main and the mode's current level data when created (without them
// it logs and builds nothing).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogue/level_data.h"
#include "data/catalogue/level_title_info.h"
#include "data/rules/saved_records.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/messages/event_message.h"
#include "modes/common/error_lock.h"

namespace engine {
class Object;
namespace render {
class SpriteRenderer;
}
}  // namespace engine

namespace modes {

/// The order key of an item: tutorial items (-1) before every shuffled one (a random number in [0, 1)).
/// Returns the indices of `tutorial` sorted by key, stable among equals, at most `maxCount` of them.
std::vector<std::size_t> OrderItems(const std::vector<bool>& tutorial, const std::vector<float>& randoms, int maxCount);

/// The name a tap on `objectName` judges: big maps strip every "_Item_" from it.
std::string BigMapItemName(std::string_view objectName);
inline constexpr std::string_view kBigMapItemTag = "_Item_";

/// What differs between the two controllers.
struct NormalFindingMode {
    using Item = data::FindingGameItem;
    using LevelInfo = data::FindingGameLevelInfo;
    static constexpr framework::FindingType kType = framework::FindingType::NormalItem;
    static constexpr std::string_view kStripPrefix = "FindingGame_FindingItemScrollView";
};
struct BigFindingMode {
    using Item = data::BSFindingGameItem;
    using LevelInfo = data::BSFindingGameLevelInfo;
    static constexpr framework::FindingType kType = framework::FindingType::BigNormalItem;
    static constexpr std::string_view kStripPrefix = "BSFindingGame_FindingItemScrollView";
};

template <class Mode>
class FindingRoot : public engine::Component {
public:
    using Item = typename Mode::Item;
    using LevelInfo = typename Mode::LevelInfo;

    /// Parent of the level object and of every marker.
    engine::Ref<engine::Object> root;
    /// Template of the found marker (a SpriteRenderer inside).
    std::string correctTemplate;
    /// Template of the miss marker; its first fillable image shows the lock's countdown.
    std::string errorTemplate;

    /// The level data in play, set at creation.
    std::shared_ptr<LevelInfo> currentGame;
    /// The level object's own sprite (the map, on big maps), set at creation.
    engine::Ref<engine::render::SpriteRenderer> mapSpriteRender;

    /// Items by name in strip order.
    const std::vector<std::pair<std::string, std::shared_ptr<Item>>>& itemDic() const { return itemDic_; }
    /// The object of an item, or null.
    engine::Object* ItemObject(const std::string& name) const;
    /// The level object (the picture), or null before set-up.
    engine::Object* levelObject() const { return level_.get(); }
    bool errorLock() const { return lock_.locked(); }
    int currentSortingOrder() const { return currentSortingOrder_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    struct PendingFind {
        engine::Ref<engine::Object> marker;
        engine::Ref<engine::Object> item;
        std::shared_ptr<Item> record;
        int restoreOrder = 0;
        bool done = false;
    };

    void Build();
    void OnStripInit(const framework::EventMessage& m);
    bool PassesGate(const framework::EventMessage& m) const;
    void Judge(const framework::EventMessage& m);
    void Find(const std::shared_ptr<Item>& item, engine::Object& tapped);
    void Miss(glm::vec3 at);
    void FinishFind(PendingFind& find);
    std::vector<data::FGStatus> Statuses() const;
    void Save();
    framework::EventMessage LevelMessage(framework::EventType type) const;

    std::vector<std::pair<std::string, std::shared_ptr<Item>>> itemDic_;
    std::vector<std::pair<std::string, engine::Ref<engine::Object>>> objects_;
    engine::Ref<engine::Object> level_;
    ErrorLock lock_;
    int currentSortingOrder_ = 10;
    bool stripFilled_ = false;
    std::vector<std::shared_ptr<PendingFind>> pending_;
    engine::Runtime* runtime_ = nullptr;
    /// The title played, taken at creation: by the time the level is left the next one is current.
    std::shared_ptr<data::LevelTitleInfo> title_;
};

class FindingGameRootScript : public FindingRoot<NormalFindingMode> {
public:
    static void Describe(auto& s) {
        s.Field("root", &FindingGameRootScript::root)
            .Field("correctTemplate", &FindingGameRootScript::correctTemplate)
            .Field("findingGameErrorTemplate", &FindingGameRootScript::errorTemplate);
    }
};

class BSFindingGameRootScript : public FindingRoot<BigFindingMode> {
public:
    static void Describe(auto& s) {
        s.Field("root", &BSFindingGameRootScript::root)
            .Field("correctTemplate", &BSFindingGameRootScript::correctTemplate)
            .Field("BSFindingGameErrorTemplate", &BSFindingGameRootScript::errorTemplate);
    }
};

extern template class FindingRoot<NormalFindingMode>;
extern template class FindingRoot<BigFindingMode>;

}  // namespace modes

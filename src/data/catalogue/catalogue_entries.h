#pragma once
// The asset entries of the catalogue's data assets, the content format of those assets, and their
// registration. An entry publishes its asset while loaded: the title lists set their mode's Instance, the
// level data set their mode's currentLevelInfo, the timed settings set TargetFindingGameSetting::Instance,
// and the sound entry sets up the sound service.
//
// Entries in the data-object files (framework/assets/data_object_library.h); `file` is the content path of
// the asset without ".yaml" (default: the entry's name):
//
//   - name: 寻物关卡             # kind: findingTitles | bsFindingTitles | puzzleTitles | diffTitles
//     kind: findingTitles
//     file: catalogue/finding_titles
//   - name: 厨房                 # a level's data is named as its scene name without its first five characters
//     kind: findingLevel         # findingLevel | bsFindingLevel | puzzleLevel | diffLevel
//     file: levels/finding/kitchen
//   - name: 大找茬设置
//     kind: targetFindingSetting # also: fakeRank (the leaderboard opponents), sound (the sound set)
//
// Title list (every key but levelSceneName may be left out; `type` only in the hidden-object list):
//
//   titles:
//     - levelSceneName: Main_厨房
//       levelName: level.kitchen          # a text key, or {holderKey, defaultValue, testMode}
//       levelThumb: thumbs/kitchen        # sprite address
//       isHammerLevel: true
//       defaultUnlockState: true
//       type: Normal                      # Normal | MustVideo | RewardVideo
//
// Level data (item keys by mode: hidden object name, itemSprite, isTutorialItem, isHammerItem; big scene
// and spot the difference name, itemSprite; puzzle name, hintInfo (a text)):
//
//   levelTemplate: levels/finding/kitchen_picture
//   itemInfos:
//     - {name: apple, itemSprite: objects/apple, isTutorialItem: true}
//
// Timed settings:      GameItemCount: 40, GridSize: 1.2, Spacing: 8,
//                      targetFindingItems: [{name: cup, itemSprite: objects/cup, tagss: [tag.kitchen]}]
// Opponents:           npcInfos: [{name: 小明, value: 0.8}]
// Sound set:           folder: sound      (below the sound root given at registration)
//
// A level list stands for a mode's title list and the entries of its levels, so that adding a level is
// adding its folder and one title (see docs/adding_a_level.md):
//
//   - name: 寻物关卡             # the title list's name; naming it in the settings' Assets binds all
//     kind: levelList
//     mode: finding              # finding | bsFinding | puzzle | diff
//     file: levels/finding/list  # the title list; a title's `data` is its level's data file
//     play: FindingGamePlay      # the group every level scene of the mode holds (play screen, Common ...)
//
// For each title with `data`, the level's data entry (named as the level: levelSceneName without its first
// five characters) and the scene definition levelSceneName = {assets: [level], groups: [play]} are derived.
//
// A scene name given to two titles is a ContentError; so is an unknown key, a missing name, or a sprite
// address the runtime's sprite source does not know (the load fails and is logged by the loader).
#include <filesystem>
#include <memory>

#include "data/catalogue/level_data.h"
#include "data/sound/sound_manager.h"
#include "framework/assets/data_object.h"

namespace engine {
class Node;
class Runtime;
}  // namespace engine
namespace framework {
class DataObjectLibrary;
}

namespace data {

/// A title list entry: keeps the asset and publishes it as its mode's Instance (null when the asset is of
/// another kind); on release forgets it and clears Instance, whatever it holds.
template <class List>
class TitleSettingEntry : public framework::AddressableAsset {
public:
    using AddressableAsset::AddressableAsset;
    void OnLoadToMemory(const framework::EventMessage& message) override {
        AddressableAsset::OnLoadToMemory(message);
        List::Instance(*runtime_) = Asset.As<List>();
    }
    void OnReleaseFromMemory(const framework::EventMessage& message) override {
        AddressableAsset::OnReleaseFromMemory(message);
        List::Instance(*runtime_) = nullptr;
    }
};

/// An entry that publishes its asset in a slot (currentLevelInfo, Instance) while loaded; on release it
/// clears the slot only when the slot still holds its own asset, so the next level's data loaded before
/// this one is released stays published.
template <class T, std::shared_ptr<T>& (*Slot)(engine::Runtime&)>
class PublishingEntry : public framework::AddressableAssetT<T> {
public:
    using framework::AddressableAssetT<T>::AddressableAssetT;
    void OnLoadToMemory(const framework::EventMessage& message) override {
        framework::AddressableAssetT<T>::OnLoadToMemory(message);
        Slot(*this->runtime_) = this->AssetT;
    }
    void OnReleaseFromMemory(const framework::EventMessage& message) override {
        std::shared_ptr<T>& slot = Slot(*this->runtime_);
        if (slot && slot == this->AssetT) slot = nullptr;
        framework::AddressableAssetT<T>::OnReleaseFromMemory(message);
    }
};

using AddressableAsset_FindingGameTitleSetting = TitleSettingEntry<FindingGameTitleSetting>;
using AddressableAsset_BSFindingGameTitleSetting = TitleSettingEntry<BSFindingGameTitleSetting>;
using AddressableAsset_PuzzleGameTitleSetting = TitleSettingEntry<PuzzleGameTitleSetting>;
using AddressableAsset_DiffGameTitleSetting = TitleSettingEntry<DiffGameTitleSetting>;
using AddressableAsset_FindingGameLevelInfo =
    PublishingEntry<FindingGameLevelInfo, &FindingGameLevelInfo::currentLevelInfo>;
using AddressableAsset_BSFindingGameLevelInfo =
    PublishingEntry<BSFindingGameLevelInfo, &BSFindingGameLevelInfo::currentLevelInfo>;
using AddressableAsset_PuzzleGameLevelInfo =
    PublishingEntry<PuzzleGameLevelInfo, &PuzzleGameLevelInfo::currentLevelInfo>;
using AddressableAsset_DiffGameLevelInfo = PublishingEntry<DiffGameLevelInfo, &DiffGameLevelInfo::currentLevelInfo>;
using AddressableAsset_TargetFindingGameSetting =
    PublishingEntry<TargetFindingGameSetting, &TargetFindingGameSetting::Instance>;

/// The sound set's entry: loading it sets up the sound service for the run (SoundManager::Init, once);
/// an asset of another kind is an error. Release keeps the service as it is.
class AddressableAsset_SoundManager : public framework::AddressableAsset {
public:
    using AddressableAsset::AddressableAsset;
    void OnLoadToMemory(const framework::EventMessage& message) override;
};

/// Adds the entry kinds above to a data-object library.
void AddCatalogueKinds(framework::DataObjectLibrary& library);

/// Registers the asset kinds of the catalogue with the runtime's loader, once per runtime. Sprites are
/// resolved through the runtime's sprite source when a load finishes; the sound set's folder is read
/// below soundRoot.
/// The title of a level scene, once a title list naming it has been loaded in this run; else null.
std::shared_ptr<LevelTitleInfo> FindTitleOfScene(engine::Runtime& runtime, std::string_view sceneName);

void RegisterCatalogueKinds(engine::Runtime& runtime, std::filesystem::path soundRoot);

// ---- reading the assets from authored nodes (main thread: titles are shared per runtime, sprites looked up)

std::shared_ptr<FindingGameTitleSetting> ReadFindingGameTitleSetting(engine::Runtime& runtime, const engine::Node& n);
std::shared_ptr<BSFindingGameTitleSetting> ReadBSFindingGameTitleSetting(engine::Runtime& runtime,
                                                                         const engine::Node& n);
std::shared_ptr<PuzzleGameTitleSetting> ReadPuzzleGameTitleSetting(engine::Runtime& runtime, const engine::Node& n);
std::shared_ptr<DiffGameTitleSetting> ReadDiffGameTitleSetting(engine::Runtime& runtime, const engine::Node& n);
/// `name` is the level name (the asset's address).
std::shared_ptr<FindingGameLevelInfo> ReadFindingGameLevelInfo(engine::Runtime& runtime, const engine::Node& n,
                                                               const std::string& name);
std::shared_ptr<BSFindingGameLevelInfo> ReadBSFindingGameLevelInfo(engine::Runtime& runtime, const engine::Node& n,
                                                                   const std::string& name);
std::shared_ptr<DiffGameLevelInfo> ReadDiffGameLevelInfo(engine::Runtime& runtime, const engine::Node& n,
                                                         const std::string& name);
std::shared_ptr<PuzzleGameLevelInfo> ReadPuzzleGameLevelInfo(engine::Runtime& runtime, const engine::Node& n,
                                                             const std::string& name);
std::shared_ptr<TargetFindingGameSetting> ReadTargetFindingGameSetting(engine::Runtime& runtime, const engine::Node& n);
std::shared_ptr<FakeRankInfo> ReadFakeRankInfo(const engine::Node& n);
/// The global settings' list of player titles: [{titles, titleSprite, itemType, itemCount}].
std::vector<PlayerTitle> ReadPlayerTitles(engine::Runtime& runtime, const engine::Node& list);

}  // namespace data

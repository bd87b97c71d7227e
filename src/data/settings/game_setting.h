#pragma once
// The global settings: one data asset, "GameSetting" (content/settings/GameSetting.yaml), loaded at
// start-up and kept in GameSetting::Main for the run. It names the home scene of each mode, the first
// scene, the message table, the player titles, every data object to bind to the entity world, and a few
// numbers the play screens read.
//
//   FindingGameMaxItemCount: 12
//   CameraLerpSpeed: 0.15
//   GameErrorSuspendTime: 1.5               # seconds
//   TargetFindingGameErrorSuspendTime: 1    # seconds
//   normalfindingGameHomeScene: Main_普通寻物 # a scene definition by name; the others alike, may be left out
//   table: language/message_table           # the address of the message table
//   playerTitles: [{titles: title.0, titleSprite: ui/titles/title_1, itemType: Key, itemCount: 2}]
//   FirstScene: Main_普通寻物
//   Assets: [Sound, Main_普通寻物]            # data objects by name, bound in this order
//
// Start-up road (all on the main thread, across several frames):
//   OnGameStart: 60 frames a second; load "GameSetting" and then its message table; set Main; the
//   language configuration and table load (LanguageManager::LoadLgConfig); on LoadLanguageFinish, Init:
//   drop finished tutorials from "Common", bind Assets, register the scenes, and one frame later enter
//   FirstScene.
//
// A settings file that cannot be loaded or read is logged ("加载全局设置失败" and why, naming the file)
// and published on LoadFailed; Main stays null and the game goes no further. The app turns it into a
// message and a non-zero exit status.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/level_title_info.h"
#include "data/language/multi_language_table.h"
#include "engine/core/node.h"
#include "engine/streams/stream.h"
#include "framework/assets/data_object.h"
#include "framework/scenes/scene_info.h"

namespace engine {
class Runtime;
}
namespace framework {
class DataObjectLibrary;
}

namespace data {

class GameSetting {
public:
    /// The address of the settings asset.
    static constexpr const char* kAddress = "GameSetting";
    /// The frame rate the game asks for.
    static constexpr int kTargetFrameRate = 60;
    /// The group whose tutorial entries are dropped once their tutorial is finished.
    static constexpr const char* kTutorialGroup = "Common";
    static constexpr const char* kTutorialEntryPrefix = "Main_Tutorial_";

    int FindingGameMaxItemCount = 0;
    float CameraLerpSpeed = 0;
    float GameErrorSuspendTime = 0;
    float TargetFindingGameErrorSuspendTime = 0;
    std::shared_ptr<framework::SceneInfo> targetFindingGameHomeScene;
    std::shared_ptr<framework::SceneInfo> normalfindingGameHomeScene;
    std::shared_ptr<framework::SceneInfo> bsfindingGameHomeScene;
    std::shared_ptr<framework::SceneInfo> puzzleGameHomeScene;
    std::shared_ptr<framework::SceneInfo> diffGameHomeScene;
    MultiLanguageTable table;
    /// The title of each player level (index = level).
    std::vector<PlayerTitle> playerTitles;
    std::shared_ptr<framework::SceneInfo> FirstScene;
    std::vector<std::shared_ptr<framework::DataObjectEntity>> Assets;
    /// The address of `table`, as authored.
    std::string tableAddress;

    /// The loaded settings; null until they have loaded. Setting them also hands the home scenes and the
    /// player titles to the catalogue (CatalogueSettings).
    static const std::shared_ptr<GameSetting>& Main(engine::Runtime& runtime);

    /// Where the names of the settings are looked up. Set once before OnGameStart; the library must
    /// outlive the runtime's start-up.
    static void SetLibrary(engine::Runtime& runtime, std::shared_ptr<const framework::DataObjectLibrary> library);

    /// Start hook: see the road above. Once per runtime (a second call does nothing).
    static void OnGameStart(engine::Runtime& runtime);

    /// Drops finished tutorials from "Common", binds Assets in order (registering scene definitions by
    /// name) and enters FirstScene one frame later. A scene name registered twice throws ContentError: the
    /// objects after it stay unbound and no scene is entered.
    void Init(engine::Runtime& runtime);

    /// When `item` is the group "Common": removes from its own entries (not those of nested groups) each
    /// "Main_Tutorial_" + FindingGame / DiffGame / PuzzleGame whose tutorial is finished. BSFindingGame's
    /// entry always stays. Needs the save loaded.
    static void UnLoadTutorials(engine::Runtime& runtime, framework::DataObjectEntity& item);

    /// Reads the settings from their authored node, looking names up in `library` (and sprites in the
    /// runtime's sprite source). Unknown keys, missing
    /// names and names of the wrong kind throw ContentError at their line. `table` is left empty; its
    /// address is kept in tableAddress.
    static std::shared_ptr<GameSetting> Read(engine::Runtime& runtime, const engine::Node& root,
                                             const framework::DataObjectLibrary& library);

    /// Fires once if the settings (or their message table) fail to load, with the logged line.
    static engine::Stream<std::string> LoadFailed(engine::Runtime& runtime);
    /// The logged line of that failure, if any.
    static const std::optional<std::string>& failure(engine::Runtime& runtime);
    /// The frame rate asked for at start-up (0 before OnGameStart).
    static int targetFrameRate(engine::Runtime& runtime);
};

}  // namespace data

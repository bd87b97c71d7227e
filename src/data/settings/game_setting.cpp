/*
 * Loads the global settings in a chain of callbacks and ends by entering the first scene.
 * OnGameStart loads the settings asset, Read turns its node into a GameSetting, LoadTable fetches
 * the message table, and Publish makes the result visible through Main. Once the language has
 * loaded, Init trims finished tutorials, binds the data objects and schedules the scene. The steps
 * share one GameSettingState in the runtime's slot, so SetLibrary must come before OnGameStart. A
 * load or read error goes to Fail, and the chain stops there with Main still null.
 */
#include "data/settings/game_setting.h"

#include <algorithm>
#include <set>

#include "data/catalogue/catalogue_entries.h"
#include "data/language/language_manager.h"
#include "data/rules/stats_manager.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/streams/subject.h"
#include "framework/assets/asset_kinds.h"
#include "framework/assets/data_object_library.h"
#include "framework/scenes/scene_framework.h"
#include "framework/scenes/scene_management_system.h"

namespace data {

namespace {

// The class-wide state of the settings, one per runtime.
struct GameSettingState {
    // Null until Publish runs, so a non-null value also means that the message table has been
    // copied in.
    std::shared_ptr<GameSetting> main;
    std::shared_ptr<const framework::DataObjectLibrary> library;
    bool started = false;
    int frameRate = 0;
    std::optional<std::string> failure;
    engine::Subject<std::string> failed;
};

GameSettingState& State(engine::Runtime& runtime) {
    return runtime.Slot<GameSettingState>();
}

// Logs each failure but keeps and publishes only the first. The line is stored before OnNext, so a
// subscriber that calls failure() from its handler already finds it there.
void Fail(engine::Runtime& runtime, const std::string& why) {
    GameSettingState& s = State(runtime);
    std::string line = "加载全局设置失败: " + why;
    engine::log::Error("{}", line);
    if (s.failure) return;
    s.failure = line;
    s.failed.OnNext(line);
}

// The tutorials whose entries leave "Common" once finished. The big-scene tutorial is not among them.
constexpr TutorialType kDroppableTutorials[] = {TutorialType::FindingGame, TutorialType::DiffGame,
                                                TutorialType::PuzzleGame};

using NodeBox = framework::AssetBox<engine::Node>;

// Sets Main and hands the catalogue what it reads of the settings.
void Publish(engine::Runtime& runtime, const std::shared_ptr<GameSetting>& settings) {
    State(runtime).main = settings;
    CatalogueSettings& c = CatalogueSettings::Of(runtime);
    // A mode whose home is not built yet sends its levels back to the first scene rather than nowhere.
    auto home = [&settings](const std::shared_ptr<framework::SceneInfo>& scene) {
        // Read refuses settings without a FirstScene, so this fallback gives a real scene. For
        // example, when puzzleGameHomeScene is left out, the catalogue gets FirstScene while the
        // settings' own field stays null.
        return scene ? scene : settings->FirstScene;
    };
    c.targetFindingGameHomeScene = home(settings->targetFindingGameHomeScene);
    c.normalfindingGameHomeScene = home(settings->normalfindingGameHomeScene);
    c.bsfindingGameHomeScene = home(settings->bsfindingGameHomeScene);
    c.puzzleGameHomeScene = home(settings->puzzleGameHomeScene);
    c.diffGameHomeScene = home(settings->diffGameHomeScene);
    c.playerTitles = settings->playerTitles;
}

// Loads the message table at the settings' address, then publishes the settings and starts the language.
void LoadTable(engine::Runtime& runtime, const std::shared_ptr<GameSetting>& settings) {
    auto& loader = runtime.loader();
    auto ticket = loader.Load<MultiLanguageTable>(settings->tableAddress);
    // The callback holds settings by value because Main is not set yet; that copy keeps the object
    // alive while the table loads.
    ticket.OnDone(runtime.lifetime(), [&runtime, settings](const engine::assets::Ticket<MultiLanguageTable>& t) {
        if (t.failed()) return Fail(runtime, t.error());
        // The table is copied into the settings before the ticket is released, so nothing here
        // reads the loaded asset afterwards.
        settings->table = *t;
        runtime.loader().Release(t);
        Publish(runtime, settings);
        LanguageManager& language = LanguageManager::Of(runtime);
        // Each language table must hold every text the message table names.
        std::vector<std::string> keys;
        // The keys are handed over before LoadLgConfig starts, so the requirement is in place when
        // the language tables arrive.
        for (const TextInfo& info : settings->table.multiLanguaageStrings) keys.push_back(info.textStrings.holderKey);
        language.RequireKeys(std::move(keys));
        // Subscribed before LoadLgConfig is called, so a finish raised during that call is not
        // missed. First() limits it to one event: a later language load must not run Init again,
        // which would bind the assets a second time.
        language.LoadLanguageFinish().First().Subscribe(runtime.lifetime(), [&runtime] {
            if (auto main = GameSetting::Main(runtime)) main->Init(runtime);
        });
        language.LoadLgConfig();
    });
}

}  // namespace

const std::shared_ptr<GameSetting>& GameSetting::Main(engine::Runtime& runtime) {
    return State(runtime).main;
}

void GameSetting::SetLibrary(engine::Runtime& runtime, std::shared_ptr<const framework::DataObjectLibrary> library) {
    State(runtime).library = std::move(library);
}

engine::Stream<std::string> GameSetting::LoadFailed(engine::Runtime& runtime) {
    return State(runtime).failed.AsStream();
}

const std::optional<std::string>& GameSetting::failure(engine::Runtime& runtime) {
    return State(runtime).failure;
}

int GameSetting::targetFrameRate(engine::Runtime& runtime) {
    return State(runtime).frameRate;
}

void GameSetting::OnGameStart(engine::Runtime& runtime) {
    GameSettingState& s = State(runtime);
    // The flag goes up before the load is requested, so a second call made while the asset is
    // still loading does nothing either.
    if (s.started) return;
    s.started = true;
    s.frameRate = kTargetFrameRate;
    // Checked here because the load callback dereferences the library without a test of its own.
    if (!s.library) throw engine::UsageError("GameSetting: no data objects to read the settings against (SetLibrary)");
    auto& loader = runtime.loader();
    auto ticket = loader.Load<NodeBox>(kAddress);
    ticket.OnDone(runtime.lifetime(), [&runtime](const engine::assets::Ticket<NodeBox>& t) {
        if (t.failed()) return Fail(runtime, t.error());
        std::shared_ptr<GameSetting> settings;
        try {
            // Read reports bad content by throwing. The exception is caught inside the callback
            // and becomes a Fail line, so content errors and load errors reach the app the same
            // way.
            settings = Read(runtime, *t->value, *State(runtime).library);
        } catch (const std::exception& e) {
            runtime.loader().Release(t);
            return Fail(runtime, e.what());
        }
        // The ticket is released on both paths, and only after Read is done with the node it
        // holds.
        runtime.loader().Release(t);
        LoadTable(runtime, settings);
    });
}

void GameSetting::Init(engine::Runtime& runtime) {
    // Trimming comes before binding, so that BindDataObjects sees the group without its finished
    // tutorials.
    for (const auto& object : Assets)
        if (object) UnLoadTutorials(runtime, *object);
    framework::BindDataObjects(runtime, Assets);
    // Entered one frame later, never in the frame of the binding: the entity systems see the new
    // entities first.
    std::weak_ptr<framework::SceneInfo> first = FirstScene;
    // The lambda holds the scene weakly: if the scene is gone by the next frame, nothing is
    // entered.
    runtime.scheduler().NextFrame().Subscribe(runtime.lifetime(), [&runtime, first] {
        if (auto scene = first.lock()) framework::SceneManagementSystem::EnterScene(runtime, scene);
    });
}

void GameSetting::UnLoadTutorials(engine::Runtime& runtime, framework::DataObjectEntity& item) {
    // Both the name and the type must match; an object of another type that is called "Common" is
    // left alone.
    if (item.name() != kTutorialGroup) return;
    auto* group = dynamic_cast<framework::AddressableAssetGroup*>(&item);
    if (!group) return;
    StatsManager& stats = StatsManager::Of(runtime);
    std::set<std::string> dropped;
    // Collects the names to drop. With only the FindingGame tutorial finished, the set holds just
    // "Main_Tutorial_FindingGame", and the DiffGame and PuzzleGame entries stay.
    for (TutorialType type : kDroppableTutorials)
        if (stats.IsTutorialFinished(type)) dropped.insert(kTutorialEntryPrefix + NameOf(type));
    if (dropped.empty()) return;
    auto& entries = group->childAssets;
    // Edits the shared group in place, so every holder of it sees the shorter list. The remaining
    // entries keep their order, and null entries are kept.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const auto& entry) { return entry && dropped.count(entry->name()); }),
                  entries.end());
}

// Walks the authored fields once, matching each key exactly. Fields left out keep their defaults,
// such as 0 for the numbers and null for the home scenes; only table and FirstScene are required,
// and they are checked after the loop because fields may come in any order.
std::shared_ptr<GameSetting> GameSetting::Read(engine::Runtime& runtime, const engine::Node& root,
                                               const framework::DataObjectLibrary& library) {
    if (!root.IsMap()) root.Fail("the global settings are a map of their fields");
    auto s = std::make_shared<GameSetting>();
    auto scene = [&](const engine::Node& n) -> std::shared_ptr<framework::SceneInfo> {
        // A null or empty value counts as left out and gives no scene, while a name the library
        // does not know as a scene definition is an error.
        if (n.IsNull() || (n.IsScalar() && n.text().empty())) return nullptr;
        if (!n.IsScalar()) n.Fail("a scene is named by its scene definition's name");
        auto found = library.FindAs<framework::SceneInfo>(n.text());
        if (!found) n.Fail("'" + n.text() + "' is not a scene definition");
        return found;
    };
    bool hasTable = false;
    for (const auto& [key, n] : root.members()) {
        if (key == "FindingGameMaxItemCount")
            s->FindingGameMaxItemCount = n.AsInt();
        else if (key == "CameraLerpSpeed")
            s->CameraLerpSpeed = n.AsFloat();
        else if (key == "GameErrorSuspendTime")
            s->GameErrorSuspendTime = n.AsFloat();
        else if (key == "TargetFindingGameErrorSuspendTime")
            s->TargetFindingGameErrorSuspendTime = n.AsFloat();
        else if (key == "targetFindingGameHomeScene")
            s->targetFindingGameHomeScene = scene(n);
        else if (key == "normalfindingGameHomeScene")
            s->normalfindingGameHomeScene = scene(n);
        else if (key == "bsfindingGameHomeScene")
            s->bsfindingGameHomeScene = scene(n);
        else if (key == "puzzleGameHomeScene")
            s->puzzleGameHomeScene = scene(n);
        else if (key == "diffGameHomeScene")
            s->diffGameHomeScene = scene(n);
        else if (key == "table") {
            // An empty address is refused here, so hasTable also guarantees that tableAddress has
            // text to load.
            if (!n.IsScalar() || n.text().empty()) n.Fail("table is the address of the message table");
            s->tableAddress = n.text();
            hasTable = true;
        } else if (key == "playerTitles")
            s->playerTitles = ReadPlayerTitles(runtime, n);
        else if (key == "FirstScene")
            s->FirstScene = scene(n);
        else if (key == "Assets") {
            if (!n.IsList()) n.Fail("Assets is a list of data object names");
            s->Assets = library.Resolve(n);
        } else
            n.Fail("the global settings have no field '" + key + "'");
    }
    if (!hasTable) root.Fail("the global settings name no message table (table)");
    // Catches a FirstScene that is missing as well as one written empty, since both leave the
    // pointer null.
    if (!s->FirstScene) root.Fail("the global settings name no FirstScene");
    return s;
}

}  // namespace data

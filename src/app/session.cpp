/*
 * Builds one run of the game in a fixed order and takes it down again. The constructor locks the
 * data folder, makes the runtime, registers the content kinds, reads the data objects, connects
 * the desktop host and subscribes to load failures and the first scene's announcement. Start then
 * places the first scene, runs the start hooks and writes the presets. What happens in later
 * frames comes back through flags and a failure text that the subscriptions set and the main loop
 * polls.
 */
#include "app/session.h"

#include <chrono>
#include <cstdlib>
#include <system_error>

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "ads/rules_host_ads.h"
#include "app/app_components.h"
#include "app/dialogs.h"
#include "app/start_hooks.h"
#include "data/catalogue/catalogue_entries.h"
#include "data/language/language_manager.h"
#include "data/language/localised_seams.h"
#include "data/rules/stats_manager.h"
#include "data/save/save_handler.h"
#include "data/settings/game_setting.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/content/templates.h"
#include "engine/json/value.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_source.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/file_lock.h"
#include "framework/assets/asset_kinds.h"
#include "framework/assets/data_object_library.h"
#include "framework/messages/event_message.h"
#include "framework/scenes/scene_framework.h"
#include "framework/scenes/scene_management_system.h"
#include "host/desktop_host.h"
#include "host/host_state.h"
#include "platform_sdk/kelvra_sdk_manager.h"
#include "rewards/reward_pages.h"

#ifndef FINDLING_CONTENT_DIR
// Used when the build defines no folder. These are relative paths, so they depend on the working
// directory.
#define FINDLING_CONTENT_DIR "content"
#endif
#ifndef FINDLING_BAKED_DIR
#define FINDLING_BAKED_DIR "baked"
#endif

namespace app {

namespace {

// The folders of data objects read at start-up, below the content folder.
const std::vector<std::string> kDataObjectFolders = {"assets", "scenes"};

// Makes the data folder; one made here is readable by its owner only, as it holds the save.
void MakePrivateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // A folder that exists already keeps the permissions it has; the change below applies to one
    // made here, and to the last folder of the path, not to parents created along with it.
    if (std::filesystem::is_directory(folder, ec)) return;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw engine::IoError("cannot make the data folder " + folder.string() + ": " + ec.message());
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
    if (ec) throw engine::IoError("cannot make the data folder " + folder.string() + " private: " + ec.message());
}

// The host's cards speak the game's language.
std::string CardLanguage(engine::Runtime& runtime) {
    switch (data::LanguageManager::Of(runtime).CurrentLanguage()) {
        case data::SupportedLanguage::Chinese:
            return "zh";
        case data::SupportedLanguage::Spanish:
            return "es";
        default:
            return "en";
    }
}

}  // namespace

Paths FindContent(const std::filesystem::path& executable) {
    std::error_code ec;
    // Goes up from the program's folder after resolving links: /opt/game/bin/findling gives
    // /opt/game/share/findling. Both content and baked must be there, otherwise the built-in pair
    // is used, so the two are not mixed from different places.
    auto installed =
        std::filesystem::weakly_canonical(executable, ec).parent_path().parent_path() / "share" / "findling";
    if (std::filesystem::exists(installed / "content", ec) && std::filesystem::exists(installed / "baked", ec))
        return {installed / "content", installed / "baked", DefaultDataFolder()};
    return {FINDLING_CONTENT_DIR, FINDLING_BAKED_DIR, DefaultDataFolder()};
}

std::filesystem::path DefaultDataFolder() {
    // A variable that is set but empty counts as unset, so the result is not a path relative to
    // the working directory. The temporary folder is the last resort, when neither variable helps.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "findling";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "findling";
    return std::filesystem::temp_directory_path() / "findling";
}

Session::Session(SessionOptions options) : options_(std::move(options)) {
    // A reference into options_, not into the parameter, which has been moved from by now.
    const Paths& paths = options_.paths;
    // The folder must exist before the lock file can be made in it, and the lock must be held
    // before anything below uses the data folder. Another copy therefore stops this one before the
    // host or the save is touched.
    MakePrivateFolder(paths.data);
    lock_ = std::make_unique<engine::storage::FileLock>(
        engine::storage::FileLock::TryLock((paths.data / kLockFile).string()));
    if (!lock_->held())
        throw AlreadyRunningError("another copy of the game is using the save in " + paths.data.string() +
                                  "; close it first (it was left alone)");

    std::uint64_t seed = options_.seed;
    // Zero asks for a seed from the clock, so two runs differ; any other seed is passed on
    // unchanged, which lets a run be repeated.
    if (seed == 0) seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    runtime_ = std::make_unique<engine::Runtime>(
        engine::Runtime::Options{.seed = seed, .screen = options_.screen, .pixelDensity = options_.pixelDensity});
    engine::Runtime& rt = *runtime_;
    if (options_.now) rt.calendar().Set(*options_.now, 0);
    if (options_.silent) engine::audio::Audio::Of(rt).SetDevice(engine::audio::MakeNullDevice());
    RegisterComponents(rt.types());
    // A library made here is stored in options_ as well, so options() shows the sprites really in
    // use and a later session can be given the same ones.
    if (!options_.sprites)
        options_.sprites = std::make_shared<engine::render::SpriteLibrary>((paths.baked / "art").string());
    rt.Slot<engine::render::SpriteSources>().Set(options_.sprites);

    // Content: templates, the data objects of the scenes, the settings asset and the language files.
    templates_ = std::make_unique<engine::content::TemplateLibrary>(paths.content, rt.types(), &rt);
    framework::RegisterContentKinds(rt, *templates_);
    data::RegisterCatalogueKinds(rt, paths.baked);
    framework::InstallSceneSystems(rt);
    library_ = std::make_shared<framework::DataObjectLibrary>();
    // The library has to know the catalogue's kinds and the level list expansion before
    // ReadFolders meets entries that use them.
    data::AddCatalogueKinds(*library_);
    library_->ReadFolders(paths.content, kDataObjectFolders, rt.catalog());
    rt.catalog().Add(data::GameSetting::kAddress, paths.content / kSettingsFile, framework::kDataKind);
    data::GameSetting::SetLibrary(rt, library_);
    data::InstallLanguageContent(rt, paths.content);
    data::ConnectLanguageSeams(rt);
    auto& language = data::LanguageManager::Of(rt);
    // A language given in the options wins over the environment.
    language.SetDeviceLanguage(options_.language.empty() ? data::DeviceLanguageFromEnvironment(std::getenv)
                                                         : options_.language);

    // The platform: the desktop stand-in, behind the bridge.
    host_ = std::make_shared<host::DesktopHost>(
        rt, host::DesktopHostOptions{.contentDir = paths.content,
                                     .dataDir = paths.data,
                                     .settingsFile = options_.settingsFile,
                                     .language = [&rt] { return CardLanguage(rt); }});
    // A quit request just raises a flag, so the frame in progress finishes and the main loop
    // leaves when it next asks exitRequested().
    host_->SetQuitRequest([this] { exit_requested_ = true; });
    platform_sdk::KelvraSDKManager::Of(rt).Connect(host_);

    // What the rules ask of the floors above: the items-received page over the advertisements' videos,
    // offer gate and analytics; the advertisements' own dialog is the game's message dialog.
    rewards::InstallRewardPages(rt, *templates_, std::make_shared<ads::RulesHostAds>(rt));
    rewards::RewardPages::Of(rt).SetOfferGate([&rt] { return ads::MyDorrinSDKManager::ShowRewardAdInterface(rt); });
    ads::AdvertismentManager::Of(rt).SetMessageDialog([&rt](const ads::AdMessage& m) { ShowAdMessage(rt, m); });

    data::GameSetting::LoadFailed(rt).Subscribe(rt.lifetime(), [this](const std::string& why) {
        // The first failure is kept, since a later one may be no more than its consequence.
        if (!failure_) failure_ = why;
    });
    language.LoadFailed().Subscribe(rt.lifetime(), [this](const data::LanguageLoadFailure& f) {
        if (!failure_) failure_ = f.message;
    });
    // Subscribed here, before Start places any scene, so the announcement cannot be missed.
    // First() ends the subscription after one message, and the flag stays set through later scene
    // changes.
    rt.broker()
        .Receive<framework::EventMessage>()
        .Where([](const framework::EventMessage& m) { return m.type == framework::EventType::SceneInstantiated; })
        .First()
        .Subscribe(
            rt.lifetime(), [this] { first_screen_shown_ = true; }, "first screen");
}

Session::~Session() {
    // The bridge keeps the host until the runtime ends; the tree goes before the template library that
    // built it, and the lock goes last.
    host_.reset();
    // Reset by hand because members are destroyed in reverse order of declaration, which would
    // take templates_ before runtime_. The lock is declared ahead of both and so outlives them.
    runtime_.reset();
}

void Session::Start() {
    if (started_) return;
    // Set before the work, so a Start that threw is not run again by a second call; a retry needs
    // a new Session.
    started_ = true;
    engine::Runtime& rt = *runtime_;
    templates_->InstantiateUnder(kFirstScene, rt.root());

    std::string deviceModel = options_.deviceModel;
    // A model given in the options is used as it is; otherwise it comes from the host settings and
    // the host.json kept in the data folder.
    if (deviceModel.empty())
        deviceModel = host::DeviceModel(host_->settings(), host::HostState(options_.paths.data / "host.json"));
    RunStartHooks(rt, data::SaveOptions{.path = (options_.paths.data / kSaveFile).string(),
                                        .productName = host_->settings().productName,
                                        .deviceModel = deviceModel});
    auto& save = data::SaveHandler::Of(rt);
    // Must follow the start hooks, as SaveHandler::Initialize among them opens the store. Each
    // text is parsed as JSON, so a plain string needs its quotes.
    for (const auto& [key, text] : options_.presets) save.SetSystemData(key, engine::json::Parse(text), true);
}

std::string Session::sceneName() {
    auto scene = framework::SceneManagementSystem::CurrentScene(*runtime_);
    return scene ? scene->name() : std::string();
}

}  // namespace app

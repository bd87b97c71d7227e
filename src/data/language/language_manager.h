#pragma once
// The player's language for the run: the configuration "LanguageConfig", the table of the chosen language
// and the folder of its localised images. One per runtime: LanguageManager::Of(runtime).
//
// Start-up tells it the device's language (SetDeviceLanguage), then calls LoadLgConfig once the settings
// have loaded and goes on when LoadLanguageFinish fires. Loads go through the runtime's asset loader (see
// InstallLanguageContent), so they complete in later frames, inside the loader's update.
//
// A configuration or table that fails to load, a configuration without a table for the chosen
// language, or a table that lacks one of the required keys (RequireKeys), is logged
// ("获取语言配置失败" / "获取语言表失败-加载失败" with the reason, naming the file), kept in
// failure() and published on LoadFailed; LoadLanguageFinish then never fires. The app turns it into a
// message and a non-zero exit status (ThrowIfFailed throws it as a LanguageLoadError).
//
// Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/language/language_assets.h"
#include "data/language/supported_language.h"
#include "engine/assets/loader.h"
#include "engine/core/lifetime.h"
#include "engine/streams/stream.h"
#include "engine/streams/subject.h"

namespace engine {
class Runtime;
}

namespace data {

struct LanguageLoadFailure {
    /// The address that failed ("LanguageConfig", "language/zh").
    std::string address;
    /// The logged line: what failed and why, naming the file and, when the fault is inside it, the line.
    std::string message;
};

class LanguageManager {
public:
    /// The runtime's manager, made on first use.
    static LanguageManager& Of(engine::Runtime& runtime);

    /// The device's language as the platform reports it (see ChooseLanguage). Call before the language is
    /// first asked for; once chosen, the language is kept for the run, and a later call that would choose
    /// another one throws UsageError.
    void SetDeviceLanguage(std::string deviceLanguage);
    /// Chosen from the device's language on first use and kept for the run (not saved).
    SupportedLanguage CurrentLanguage();

    /// Loads "LanguageConfig", keeps it for the run, then loads the table of CurrentLanguage().
    void LoadLgConfig();
    /// Loads the table of every configuration row of `language`, in list order; each one that loads
    /// replaces the current table (releasing the previous one), sets the language name and image folder,
    /// and fires LoadLanguageFinish.
    void LoadLanguage(SupportedLanguage language);
    /// Keys every table must hold (the message table's, say): a table that parses but lacks one of them,
    /// as a file cut short at a line end does, fails to load instead of showing empty dialogs. Call before
    /// the tables load; each later table is checked.
    void RequireKeys(std::vector<std::string> keys) { required_ = std::move(keys); }
    /// Switches to the language whose value name is `name` ("English"), firing OnLanguageChange with it for
    /// each row that loads. The current language's name does nothing.
    void ChangeLanguage(const std::string& name);

    /// Fires, with no value, each time a table of the chosen language has loaded (once at start-up).
    engine::Stream<engine::Unit> LoadLanguageFinish() const { return finished_.AsStream(); }
    /// Fires with the new language's value name after ChangeLanguage.
    engine::Stream<std::string> OnLanguageChange() const { return changed_.AsStream(); }
    /// Fires when the configuration or a table fails to load.
    engine::Stream<LanguageLoadFailure> LoadFailed() const { return failed_.AsStream(); }

    /// Null until the configuration has loaded.
    const LanguageConfig* lgConfig() const { return config_.get(); }
    /// The value name of the loaded language ("Chinese"); "" before the first table.
    const std::string& currentLanguageName() const { return name_; }
    /// Null before the first table has loaded.
    const LanguageTable* currentLanguageTable() const { return table_.get(); }
    /// The address folder of the loaded language's images ("art/lang/zh").
    const std::string& currentImagePath() const { return image_path_; }

    /// The current table's text for `key`, or "" when it has none (or no table has loaded).
    std::string Text(const std::string& key) const;
    /// The address of a localised image: currentImagePath() + "/" + name + ".png".
    std::string ImageAddress(std::string_view imageName) const;

    /// The first load failure of the run, if any.
    const std::optional<LanguageLoadFailure>& failure() const { return failure_; }
    /// Throws the failure, when there was one, as a LanguageLoadError.
    void ThrowIfFailed() const;

    /// For the runtime's slot only; use Of().
    LanguageManager() = default;

private:
    struct Row {
        std::string table;
        std::string imagePath;
    };
    void LoadRow(const Row& row, const std::string& languageName, bool change);
    void Fail(const char* what, std::string address, const std::string& why);
    engine::assets::Loader& loader() const;

    engine::Runtime* runtime_ = nullptr;
    std::string device_language_;
    std::optional<SupportedLanguage> chosen_;
    engine::assets::Ticket<LanguageConfig> config_;
    engine::assets::Ticket<LanguageTable> table_;
    std::vector<std::string> required_;
    std::string name_;
    std::string image_path_;
    std::optional<LanguageLoadFailure> failure_;
    engine::Subject<engine::Unit> finished_;
    engine::Subject<std::string> changed_;
    engine::Subject<LanguageLoadFailure> failed_;
    // Last: ends the load callbacks before anything they touch goes away.
    engine::Lifetime lifetime_;
};

}  // namespace data

/*
 * Loads the language configuration, then the tables its rows name for the chosen language, and
 * answers text and image lookups from the table loaded last. Start-up and later switches both end
 * in LoadRow, which replaces the table, name and image folder together and only then tells
 * subscribers. Load failures meet in Fail, which logs, keeps and publishes them. The device
 * language has to be set before the first choice, and the configuration has to be loaded before a
 * table is asked for.
 */
#include "data/language/language_manager.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace data {

namespace {
constexpr const char* kConfigFailed = "获取语言配置失败";
constexpr const char* kTableFailed = "获取语言表失败-加载失败";
// Missing keys named in a failure, at most; the rest are counted.
constexpr std::size_t kMissingNamed = 8;

// The required keys the table lacks, as a list for a message ("" when none).
std::string MissingKeys(const LanguageTable& table, const std::vector<std::string>& required) {
    // These views point into the caller's required keys, which outlive the call; the returned
    // message is a copy.
    std::vector<std::string_view> missing;
    for (const std::string& key : required)
        if (!table.languageDictionary.contains(key)) missing.push_back(key);
    if (missing.empty()) return {};
    const std::size_t named = std::min(missing.size(), kMissingNamed);
    std::string out =
        fmt::format("{}", fmt::join(missing.begin(), missing.begin() + static_cast<std::ptrdiff_t>(named), ", "));
    // The number is the total, not the remainder: ten missing keys give eight names and then " 等
    // 10 个".
    if (missing.size() > named) out += fmt::format(" 等 {} 个", missing.size());
    return out;
}
}  // namespace

// The slot builds the manager without arguments, so the runtime is filled in here on each call;
// loader() throws without it.
LanguageManager& LanguageManager::Of(engine::Runtime& runtime) {
    auto& manager = runtime.Slot<LanguageManager>();
    manager.runtime_ = &runtime;
    return manager;
}

engine::assets::Loader& LanguageManager::loader() const {
    if (!runtime_) throw engine::UsageError("LanguageManager: reach it through LanguageManager::Of(runtime)");
    return runtime_->loader();
}

void LanguageManager::SetDeviceLanguage(std::string deviceLanguage) {
    // Once a language is chosen, a different device string is still accepted if it leads to the
    // same choice. The throw comes before the assignment, so a refused call changes nothing.
    if (chosen_ && ChooseLanguage(deviceLanguage) != *chosen_)
        throw engine::UsageError("语言在本次运行中已经选定，不能再改设备语言: " + deviceLanguage);
    device_language_ = std::move(deviceLanguage);
}

SupportedLanguage LanguageManager::CurrentLanguage() {
    if (!chosen_) chosen_ = ChooseLanguage(device_language_);
    return *chosen_;
}

void LanguageManager::LoadLgConfig() {
    if (config_) return;  // the configuration stays loaded for the run
    config_ = loader().Load<LanguageConfig>(kLanguageConfigAddress);
    config_.OnDone(lifetime_, [this](const engine::assets::Ticket<LanguageConfig>& ticket) {
        if (ticket.failed()) {
            Fail(kConfigFailed, kLanguageConfigAddress, ticket.error());
            return;
        }
        // The table can only be asked for here, since LoadLanguage reads the rows of the loaded
        // configuration.
        LoadLanguage(CurrentLanguage());
    });
}

// Each matching row starts its own load, so two rows for one language that both load fire
// LoadLanguageFinish twice, and the one that completes last stays current.
void LanguageManager::LoadLanguage(SupportedLanguage language) {
    if (!config_.loaded()) throw engine::UsageError("LanguageManager: LoadLanguage before the configuration loaded");
    const std::string name(LanguageValueName(language));
    bool any = false;
    for (const auto& row : config_->TableList) {
        if (row.LanguageName != language) continue;
        any = true;
        LoadRow({row.TableName, row.ImagePath}, name, false);
    }
    // Without a row nothing would ever load and start-up would wait for good: say which file lacks it.
    if (!any) {
        const std::string why = "language/LanguageConfig.yaml 里没有 " + name + " 的语言表";
        Fail(kTableFailed, kLanguageConfigAddress, why);
    }
}

// Compares with the name of the loaded table. The start-up choice in chosen_ is left alone, so
// after a switch CurrentLanguage() still gives that choice while currentLanguageName() gives the
// new language.
void LanguageManager::ChangeLanguage(const std::string& name) {
    if (name == name_) return;
    if (!config_.loaded()) throw engine::UsageError("LanguageManager: ChangeLanguage before the configuration loaded");
    for (const auto& row : config_->TableList)
        if (LanguageValueName(row.LanguageName) == name) LoadRow({row.TableName, row.ImagePath}, name, true);
}

void LanguageManager::LoadRow(const Row& row, const std::string& languageName, bool change) {
    auto ticket = loader().Load<LanguageTable>(row.table);
    // The row and name are captured by copy because the callback can run frames later, when the
    // caller's temporaries are gone.
    ticket.OnDone(lifetime_, [this, row, languageName, change](const engine::assets::Ticket<LanguageTable>& t) {
        if (t.failed()) {
            Fail(kTableFailed, row.table, t.error());
            return;
        }
        // Checked before any member changes, so a table that lacks a key leaves the previous text,
        // name and image folder in use.
        if (std::string missing = MissingKeys(*t, required_); !missing.empty()) {
            loader().Release(t);
            Fail(kTableFailed, row.table, row.table + ".yaml 缺少文字键: " + missing);
            return;
        }
        // The same table loaded again holds a second reference: drop the older one either way.
        if (table_) loader().Release(table_);
        table_ = t;
        name_ = languageName;
        image_path_ = row.imagePath;
        // Subscribers run after the members are set, so they already read the new language. A load
        // fires one of the two streams, never both.
        if (change)
            changed_.OnNext(languageName);
        else
            finished_.OnNext(engine::Unit{});
    });
}

void LanguageManager::Fail(const char* what, std::string address, const std::string& why) {
    LanguageLoadFailure failure{std::move(address), fmt::format("{}: {}", what, why)};
    engine::log::Error("{}", failure.message);
    // Only the first failure is kept, while each one is logged and published. It is stored before
    // publishing, so a subscriber may already call ThrowIfFailed.
    if (!failure_) failure_ = failure;
    failed_.OnNext(failure);
}

std::string LanguageManager::Text(const std::string& key) const {
    std::string value;
    if (const LanguageTable* table = currentLanguageTable()) table->FindValue(key, value);
    return value;
}

std::string LanguageManager::ImageAddress(std::string_view imageName) const {
    return image_path_ + "/" + std::string(imageName) + ".png";
}

// A later successful load does not clear the failure, so this goes on throwing for the rest of the
// run.
void LanguageManager::ThrowIfFailed() const {
    if (failure_) throw LanguageLoadError(failure_->message);
}

}  // namespace data

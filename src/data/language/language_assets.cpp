/*
 * Reads authored YAML into language configurations and tables, and makes the files of the language
 * folder known to the runtime's catalog. The node readers check each value through Required and
 * RequiredText, and let content faults out as LanguageLoadError. They serve two paths: the
 * ReadLanguage...File functions call them directly, and the loader calls them through the decoders
 * that InstallLanguageContent registers. The kind given to a file in the catalog has to be the one
 * its decoder was registered under.
 */
#include "data/language/language_assets.h"

#include <algorithm>
#include <string_view>

#include "data/language/multi_language_table.h"
#include "engine/content/yaml_reader.h"
#include "engine/core/node.h"
#include "engine/runtime/runtime.h"

namespace data {

namespace {

// Content faults come out of the node readers as ContentError "file:line: ..."; they are language load
// errors here, so that the app can tell them from other faults.
template <class F>
auto Rethrown(F read) -> decltype(read()) {
    try {
        return read();
    } catch (const LanguageLoadError&) {
        // LanguageLoadError derives from ContentError, so it has to be caught first; the handler
        // below would otherwise wrap it a second time.
        throw;
    } catch (const engine::ContentError& e) {
        throw LanguageLoadError(e.what());
    }
}

// The reference returned points into the map's own tree, so it is good only while that tree lives.
const engine::Node& Required(const engine::Node& map, const std::string& key) {
    if (!map.IsMap()) map.Fail("需要一个映射（map）");
    const engine::Node* n = map.Find(key);
    if (!n) map.Fail("缺少 '" + key + "'");
    return *n;
}

// An empty text fails just as a missing key does, but at the value's own node.
const std::string& RequiredText(const engine::Node& map, const std::string& key) {
    const engine::Node& n = Required(map, key);
    if (!n.IsScalar() || n.text().empty()) n.Fail("'" + key + "' 需要一段非空文字");
    return n.text();
}

engine::Node ReadFile(const std::filesystem::path& file, const std::string& displayName) {
    return Rethrown([&] { return engine::content::ReadYamlFile(file.string(), displayName); });
}

struct Registered {
    bool done = false;
};

// How a file is named in messages from its address: its path under the content folder.
std::string DisplayName(std::string_view address) {
    // The configuration's address has no folder, so one is put in front: "LanguageConfig" gives
    // "language/LanguageConfig.yaml", while "language/zh" already has it and gives
    // "language/zh.yaml".
    if (address == kLanguageConfigAddress) return std::string(kLanguageFolder) + "/" + std::string(address) + ".yaml";
    return std::string(address) + ".yaml";
}

template <class Read>
auto Decoder(Read read) {
    // Captures the reader by copy, because the loader calls the decoder long after Decoder has
    // returned.
    return [read](std::string_view bytes, std::string_view address) {
        return read(engine::content::ParseYaml(std::string(bytes), DisplayName(address)));
    };
}

}  // namespace

// On a miss holderValue is left untouched, so a caller's preset text survives.
bool LanguageTable::FindValue(const std::string& holderKey, std::string& holderValue) const {
    auto it = languageDictionary.find(holderKey);
    if (it == languageDictionary.end()) return false;
    holderValue = it->second;
    return true;
}

LanguageConfig ReadLanguageConfig(const engine::Node& root) {
    return Rethrown([&] {
        LanguageConfig config;
        const engine::Node& list = Required(root, "TableList");
        if (!list.IsList()) list.Fail("'TableList' 需要一个列表");
        for (const engine::Node& row : list.items()) {
            LanguageConfig::TablePair pair;
            const std::string& language = RequiredText(row, "LanguageName");
            auto parsed = ParseSupportedLanguage(language);
            // RequiredText hands back the text alone, so the node is looked up again to place the
            // fault on the value.
            if (!parsed) Required(row, "LanguageName").Fail("不认识的语言 '" + language + "'");
            pair.LanguageName = *parsed;
            pair.TableName = RequiredText(row, "TableName");
            pair.ImagePath = RequiredText(row, "ImagePath");
            if (pair.ImagePath.ends_with('/')) Required(row, "ImagePath").Fail("'ImagePath' 不要以 '/' 结尾");
            config.TableList.push_back(std::move(pair));
        }
        return config;
    });
}

LanguageTable ReadLanguageTable(const engine::Node& root) {
    return Rethrown([&] {
        LanguageTable table;
        const engine::Node& texts = Required(root, "texts");
        if (!texts.IsMap()) texts.Fail("'texts' 需要一个映射（map）：文字键 → 文字");
        for (const auto& [key, value] : texts.members()) {
            // Unlike the configuration's fields, a text may be empty here.
            if (!value.IsScalar()) value.Fail("文字键 '" + key + "' 的值需要是一段文字");
            // emplace keeps the first entry and reports false for a repeated key, which turns a
            // duplicate into a fault instead of a silent loss.
            if (!table.languageDictionary.emplace(key, value.text()).second) value.Fail("文字键 '" + key + "' 重复了");
        }
        return table;
    });
}

LanguageConfig ReadLanguageConfigFile(const std::filesystem::path& file, const std::string& displayName) {
    return ReadLanguageConfig(ReadFile(file, displayName));
}

LanguageTable ReadLanguageTableFile(const std::filesystem::path& file, const std::string& displayName) {
    return ReadLanguageTable(ReadFile(file, displayName));
}

void InstallLanguageContent(engine::Runtime& runtime, const std::filesystem::path& contentRoot) {
    auto& registered = runtime.Slot<Registered>();
    // Guards the type registration only; a second call still scans the folder and adds its files
    // again.
    if (!registered.done) {
        // Decoding runs on a loader worker: it only parses the bytes, naming the file by its address.
        auto& loader = runtime.loader();
        loader.RegisterType<LanguageConfig>(kConfigKind, Decoder(ReadLanguageConfig));
        loader.RegisterType<LanguageTable>(kTableKind, Decoder(ReadLanguageTable));
        loader.RegisterType<MultiLanguageTable>(kMessageTableKind, Decoder(ReadMultiLanguageTable));
        registered.done = true;
    }

    const std::filesystem::path folder = contentRoot / kLanguageFolder;
    if (!std::filesystem::is_directory(folder)) throw engine::IoError("语言文件夹不存在: " + folder.string());
    std::vector<std::filesystem::path> files;
    // Looks at the top level of the folder only, and the extension match is case-sensitive:
    // "zh.YAML" is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes the files enter the catalog in the
    // same order on every run.
    std::sort(files.begin(), files.end());

    auto& catalog = runtime.catalog();
    for (const auto& file : files) {
        const std::string stem = file.stem().string();
        const std::string address = std::string(kLanguageFolder) + "/" + stem;
        // The message table is matched by full address and the configuration by stem, since only
        // the latter's address lacks the folder. So zh.yaml matches neither and becomes a table at
        // "language/zh".
        if (address == kMessageTableAddress)
            catalog.Add(address, file, kMessageTableKind);
        else if (stem == kLanguageConfigAddress)
            catalog.Add(kLanguageConfigAddress, file, kConfigKind);
        else
            catalog.Add(address, file, kTableKind);
    }
}

}  // namespace data

#pragma once
// The language data assets as they are authored (YAML under content/language/):
//
//   LanguageConfig.yaml  (address "LanguageConfig")
//     TableList:
//       - {LanguageName: Chinese, TableName: language/zh, ImagePath: art/lang/zh}
//
//   zh.yaml  (address "language/zh"; every other table alike)
//     language: Chinese          # for people reading the file; the configuration decides
//     texts:
//       CheckOK: 确定
//       mode.finding: 寻物
//
// A file that cannot be used is a LanguageLoadError naming the file and, where known, the line.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/language/supported_language.h"
#include "engine/core/error.h"

namespace engine {
class Node;
class Runtime;
}  // namespace engine

namespace data {

/// A language configuration or table that cannot be read or used. The message names the file (and the
/// line when the fault is inside it), so that the app can show it as it stands and exit non-zero.
class LanguageLoadError : public engine::ContentError {
public:
    using engine::ContentError::ContentError;
};

struct LanguageConfig {
    struct TablePair {
        SupportedLanguage LanguageName = SupportedLanguage::Chinese;
        /// The address of that language's table.
        std::string TableName;
        /// The address folder of that language's localised images.
        std::string ImagePath;
    };
    std::vector<TablePair> TableList;
};

struct LanguageTable {
    std::map<std::string, std::string, std::less<>> languageDictionary;

    /// The dictionary lookup: fills `holderValue` and says true when the key is there.
    bool FindValue(const std::string& holderKey, std::string& holderValue) const;
};

/// Read authored nodes; faults throw LanguageLoadError "file:line: ...".
LanguageConfig ReadLanguageConfig(const engine::Node& root);
LanguageTable ReadLanguageTable(const engine::Node& root);
/// Read files, naming them in messages as `displayName`.
LanguageConfig ReadLanguageConfigFile(const std::filesystem::path& file, const std::string& displayName);
LanguageTable ReadLanguageTableFile(const std::filesystem::path& file, const std::string& displayName);

/// Where the language content lives and how it is addressed.
inline constexpr const char* kLanguageConfigAddress = "LanguageConfig";
inline constexpr const char* kLanguageFolder = "language";
inline constexpr const char* kMessageTableAddress = "language/message_table";
inline constexpr const char* kConfigKind = "language_config";
inline constexpr const char* kTableKind = "language_table";
inline constexpr const char* kMessageTableKind = "message_table";

/// Makes the language content loadable through the runtime's asset loader: registers the asset types
/// (LanguageConfig, LanguageTable, MultiLanguageTable; once per runtime) and adds the files of
/// `contentRoot`/language to the catalog: LanguageConfig.yaml at "LanguageConfig", message_table.yaml at
/// "language/message_table", and every other NAME.yaml at "language/NAME" as a language table.
/// Throws IoError when the folder is missing.
void InstallLanguageContent(engine::Runtime& runtime, const std::filesystem::path& contentRoot);

}  // namespace data

#pragma once
// The texts of the host's cards by language (content/host/texts.yaml). The first language of the file
// is the fallback for a language it does not have.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace host {

class HostTexts {
public:
    /// Throws ContentError naming the file when it cannot be read, or when a language lacks a key that the
    /// first language has.
    static HostTexts Load(const std::filesystem::path& file);

    /// The text of key in language, with each {name} replaced by its value. Throws ContentError for a key
    /// the file does not have.
    std::string Get(const std::string& language, const std::string& key,
                    const std::vector<std::pair<std::string, std::string>>& values = {}) const;

    bool Has(const std::string& language) const { return languages_.count(language) > 0; }

private:
    std::string file_;
    std::string fallback_;
    std::map<std::string, std::map<std::string, std::string>> languages_;
};

}  // namespace host

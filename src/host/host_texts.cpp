/*
 * Loads the texts into a map by language and key, and fills in their placeholders on request. Load
 * checks the whole file at once, so a missing translation shows up at start and not when a card
 * opens. Get then needs only two lookups and the replacements.
 */
#include "host/host_texts.h"

#include <fmt/format.h>

#include "engine/content/yaml_reader.h"
#include "engine/core/error.h"

namespace host {

HostTexts HostTexts::Load(const std::filesystem::path& file) {
    const engine::Node root = engine::content::ReadYamlFile(file.string(), file.string());
    if (!root.IsMap() || root.members().empty()) root.Fail("expected a map of languages");
    HostTexts t;
    t.file_ = file.string();
    // Taken from the node, which has the file's order; languages_ is sorted by name and could not
    // tell which language came first.
    t.fallback_ = root.members().front().first;
    for (const auto& [language, texts] : root.members()) {
        if (!texts.IsMap()) texts.Fail("expected a map of texts for " + language);
        auto& out = t.languages_[language];
        for (const auto& [key, text] : texts.members()) out[key] = text.text();
    }
    const auto& first = t.languages_.at(t.fallback_);
    // Checked in one direction: a language may have keys that the first one lacks.
    for (const auto& [language, texts] : root.members())
        for (const auto& [key, text] : first)
            if (!t.languages_.at(language).count(key)) texts.Fail(fmt::format("{} has no text \"{}\"", language, key));
    return t;
}

std::string HostTexts::Get(const std::string& language, const std::string& key,
                           const std::vector<std::pair<std::string, std::string>>& values) const {
    auto lang = languages_.find(language);
    // The fallback covers an unknown language only. A key missing from a known language throws,
    // even if the first language has it.
    if (lang == languages_.end()) lang = languages_.find(fallback_);
    auto it = lang->second.find(key);
    if (it == lang->second.end()) throw engine::ContentError(file_ + ": no text \"" + key + "\"");
    std::string text = it->second;
    for (const auto& [name, value] : values) {
        const std::string mark = "{" + name + "}";
        // The search goes on behind the inserted value, so a value that contains its own mark,
        // such as "{name}" for name, does not loop forever. Pairs are applied in order, so a later
        // pair also replaces its mark inside earlier values.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace host

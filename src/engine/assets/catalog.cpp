/*
 * Builds the table from asset address to file, kind and optional sprite size that loads are
 * resolved against. Entries come from walking a folder, from a JSON sprite index, or one at a
 * time, and all end up in Add, which settles clashes. Kinds are worked out when an entry is added,
 * so rules have to be in place before the scan or index that relies on them.
 */
#include "engine/assets/catalog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine::assets {

void Catalog::AddRule(std::string prefix, std::string extension, std::string kind) {
    rules_.push_back({std::move(prefix), std::move(extension), std::move(kind)});
}

// Tries rules in the order they were added, so a narrow rule must come before a broad one.
// Extensions are compared exactly, case included: a rule for ".png" does not take "apple.PNG".
std::string Catalog::KindFor(std::string_view address, const std::filesystem::path& file) const {
    const std::string extension = file.extension().string();
    for (const Rule& r : rules_) {
        if (!address.starts_with(r.prefix)) continue;
        if (!r.extension.empty() && r.extension != extension) continue;
        return r.kind;
    }
    return {};
}

std::size_t Catalog::Scan(const std::filesystem::path& folder, std::string_view prefix) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw IoError("assets: no folder " + folder.string() + " to scan");
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    // Nothing has been added yet at this point, so a failed walk leaves the catalog as it was.
    if (ec) throw IoError("assets: cannot scan " + folder.string() + ": " + ec.message());
    // Directory order is unspecified. Since the first file at an address wins, sorting makes the
    // winner the same on every machine: "apple.jpg" beats "apple.png".
    std::sort(files.begin(), files.end());
    std::size_t added = 0;
    for (const fs::path& file : files) {
        fs::path relative = file.lexically_relative(folder);
        // Strips just the last extension, so "ui/apple.hd.png" becomes "ui/apple.hd".
        relative.replace_extension();
        std::string address = std::string(prefix) + relative.generic_string();
        std::string kind = KindFor(address, file);
        if (kind.empty()) continue;
        // Add reports nothing back; the growth in size tells a new entry (1) from a repeated or
        // refused one (0).
        const std::size_t before = entries_.size();
        Add(std::move(address), file, std::move(kind));
        added += entries_.size() - before;
    }
    return added;
}

std::size_t Catalog::AddSprites(const std::filesystem::path& index, std::string_view prefix) {
    std::ifstream in(index, std::ios::binary);
    if (!in) throw IoError("assets: cannot read sprite index " + index.string());
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(index.string() + ": " + e.what());
    }
    if (!doc.is_object()) throw ContentError(index.string() + ": expected an object of sprites");
    const std::filesystem::path base = index.parent_path();
    std::size_t added = 0;
    // Sprites go in one by one, so those before a malformed one stay in the catalog when this
    // throws.
    for (const auto& [key, value] : doc.items()) {
        try {
            SpriteInfo info;
            info.w = value.at("w").get<int>();
            info.h = value.at("h").get<int>();
            if (value.contains("slice")) info.slice = value.at("slice").get<std::array<int, 4>>();
            // The empty kind makes Add ask the rules. If none matches, the entry exists but cannot
            // load, because the loader registers no type under an empty kind.
            Add(std::string(prefix) + key, base / value.at("png").get<std::string>(), "", info);
            ++added;
        } catch (const nlohmann::json::exception& e) {
            throw ContentError(index.string() + ": sprite '" + key + "': " + e.what());
        }
    }
    return added;
}

void Catalog::Add(std::string address, std::filesystem::path file, std::string kind, std::optional<SpriteInfo> sprite) {
    if (kind.empty()) kind = KindFor(address, file);
    auto it = entries_.find(address);
    if (it != entries_.end()) {
        CatalogEntry& have = it->second;
        // Compares the paths as text without touching the disk: "art/./a.png" and "art/a.png" are
        // the same file here.
        if (have.file.lexically_normal() != file.lexically_normal()) {
            log::Warn("assets: '{}' is both {} and {}; keeping the first", address, have.file.string(), file.string());
            return;
        }
        // Only what the caller supplied or the rules found replaces the old values, so scanning a
        // folder after reading its sprite index keeps the sizes.
        if (!kind.empty()) have.kind = std::move(kind);
        if (sprite) have.sprite = sprite;
        return;
    }
    // The address is copied here because the next line moves it into the map key.
    CatalogEntry entry{address, std::move(file), std::move(kind), sprite};
    entries_.emplace(std::move(address), std::move(entry));
}

const CatalogEntry* Catalog::Find(std::string_view address) const {
    auto it = entries_.find(address);
    return it == entries_.end() ? nullptr : &it->second;
}

const SpriteInfo* Catalog::Sprite(std::string_view address) const {
    const CatalogEntry* e = Find(address);
    return e && e->sprite ? &*e->sprite : nullptr;
}

std::vector<std::string> Catalog::Addresses(std::string_view prefix) const {
    std::vector<std::string> out;
    // The map is sorted, so addresses sharing a prefix are neighbours and the walk can stop at the
    // first that does not match.
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it) {
        out.push_back(it->first);
    }
    return out;
}

}  // namespace engine::assets

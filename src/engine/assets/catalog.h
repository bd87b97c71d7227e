#pragma once
// Where each asset lives. An asset is addressed by a string key ("objects/apple", "sound/click",
// "levels/forest"); the catalog maps it to a file and an asset kind. Kinds come from rules (an address
// prefix and/or a file extension), so the catalog knows nothing of what textures, clips or templates are.
//
// Main thread only. The loader reads it when a load starts; changing it does not affect loads in flight.
#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

/// The authored size of a sprite, in design pixels, and its nine-slice insets when it stretches.
struct SpriteInfo {
    int w = 0;
    int h = 0;
    /// Left, top, right, bottom insets.
    std::optional<std::array<int, 4>> slice;
};

struct CatalogEntry {
    std::string address;
    std::filesystem::path file;
    /// The asset kind the rules gave it ("texture", "clip", ...); empty when no rule matched.
    std::string kind;
    std::optional<SpriteInfo> sprite;
};

class Catalog {
public:
    /// Files whose address starts with `prefix` and whose extension is `extension` (with its dot, e.g. ".png")
    /// get `kind`. An empty prefix or extension matches anything. The first matching rule wins.
    void AddRule(std::string prefix, std::string extension, std::string kind);
    /// The kind the rules give an address stored in `file`, or "" when none matches.
    std::string KindFor(std::string_view address, const std::filesystem::path& file) const;

    /// Adds every file below `folder` that a rule gives a kind to, at `prefix` + its path relative to the
    /// folder without the extension, '/'-separated ("objects/apple.png" → prefix + "objects/apple").
    /// Files are taken in sorted order; a second file at the same address is skipped with a warning.
    /// Returns how many were added. A missing folder adds nothing and throws IoError.
    std::size_t Scan(const std::filesystem::path& folder, std::string_view prefix = "");

    /// Reads a sprite index: a JSON object of address → {"w", "h", "png" (relative to the index's folder),
    /// optional "slice": [l, t, r, b]}. Adds each sprite (or gives an entry already there its size).
    /// Throws ContentError naming the file when it is malformed, IoError when it cannot be read.
    std::size_t AddSprites(const std::filesystem::path& index, std::string_view prefix = "");

    /// Adds one entry; an empty kind is taken from the rules. An address already taken by another file is
    /// kept as it was (with a warning); the same file again updates its kind and sprite size.
    void Add(std::string address, std::filesystem::path file, std::string kind = "",
             std::optional<SpriteInfo> sprite = std::nullopt);

    /// The entry at `address`, or null. The pointer stays valid until the catalog changes.
    const CatalogEntry* Find(std::string_view address) const;
    const SpriteInfo* Sprite(std::string_view address) const;
    /// All addresses starting with `prefix`, sorted.
    std::vector<std::string> Addresses(std::string_view prefix = "") const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Rule {
        std::string prefix;
        std::string extension;
        std::string kind;
    };
    std::vector<Rule> rules_;
    std::map<std::string, CatalogEntry, std::less<>> entries_;
};

}  // namespace engine::assets

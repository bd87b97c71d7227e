#pragma once
// Sprites from the baked art folder: sprites.json lists each sprite's authored size, picture file and
// optional nine-slice border; pictures are baked at twice the authored size. The library reads the
// list when made. Asking for a sprite reads only its picture's header: the texture decodes the file when
// it is first drawn (see Texture), so that finding every level's thumbnail at start-up costs nothing.
// A sprite lives as long as someone holds it; asking again meanwhile gives the same one.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/sprite_source.h"

namespace engine::render {

struct SpriteEntry {
    std::string address;   // "objects/apple"
    glm::vec2 size{0, 0};  // authored px
    std::string png;       // relative to the baked art folder
    glm::vec4 border{0};   // left, bottom, right, top, authored px
    std::string smallPng;  // a copy of a large picture halved `smallHalvings` times, or empty
    int smallHalvings = 0;
};

/// Reads the sprite list (JSON text); throws ContentError naming `file`.
std::vector<SpriteEntry> ParseSpriteList(const std::string& json, const std::string& file);

/// The sprite for an entry drawn from the whole of `texture`, pivot in the middle.
SpritePtr MakeSprite(const SpriteEntry& entry, std::shared_ptr<Texture> texture);

class SpriteLibrary : public SpriteSource {
public:
    /// Reads `<artDir>/sprites.json`; throws IoError or ContentError when it is missing or malformed.
    explicit SpriteLibrary(std::string artDir);

    /// A picture that is missing or not a PNG is logged and gives null.
    SpritePtr FindSprite(const std::string& address) override;
    bool Has(const std::string& address) const { return entries_.count(address) > 0; }
    /// The picture file of the sprite at `address`, or empty when there is none. Safe on any thread.
    std::string PictureFile(const std::string& address) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::string dir_;
    std::map<std::string, SpriteEntry> entries_;
    std::map<std::string, std::weak_ptr<const Sprite>> loaded_;
};

}  // namespace engine::render

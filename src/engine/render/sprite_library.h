#pragma once
// Sprites from the baked art folder: sprites.json lists each sprite's authored size, picture file and
// optional nine-slice border; pictures are baked at twice the authored size. The library reads the
// list when made and decodes a picture the first time its sprite is asked for (synchronously, on the
// calling thread), keeping it for later requests.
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
};

/// Reads the sprite list (JSON text); throws ContentError naming `file`.
std::vector<SpriteEntry> ParseSpriteList(const std::string& json, const std::string& file);

/// The sprite for an entry drawn from the whole of `texture`, pivot in the middle.
SpritePtr MakeSprite(const SpriteEntry& entry, std::shared_ptr<Texture> texture);

class SpriteLibrary : public SpriteSource {
public:
    /// Reads `<artDir>/sprites.json`; throws IoError or ContentError when it is missing or malformed.
    explicit SpriteLibrary(std::string artDir);

    /// Decodes on first request; a picture that cannot be read is logged and gives null.
    SpritePtr FindSprite(const std::string& address) override;
    bool Has(const std::string& address) const { return entries_.count(address) > 0; }
    std::size_t size() const { return entries_.size(); }

private:
    std::string dir_;
    std::map<std::string, SpriteEntry> entries_;
    std::map<std::string, SpritePtr> loaded_;
};

}  // namespace engine::render

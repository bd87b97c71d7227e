/*
 * Reads the list of baked pictures and hands out sprites by address. The constructor parses the
 * whole list into entries_, which stays unchanged afterwards. FindSprite first looks for a live
 * sprite in loaded_, then builds one from its entry with a texture that holds a pixel source in
 * place of pixels. That source decodes files only when it is called, which can be long after
 * FindSprite has returned.
 */
#include "engine/render/sprite_library.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/image_file.h"

namespace engine::render {

std::vector<SpriteEntry> ParseSpriteList(const std::string& json, const std::string& file) {
    std::vector<SpriteEntry> out;
    try {
        auto doc = nlohmann::json::parse(json);
        if (!doc.is_object()) throw ContentError(file + ": the sprite list is not a JSON object");
        for (auto& [address, v] : doc.items()) {
            SpriteEntry e;
            e.address = address;
            // A missing key throws here and the catch below turns it into a ContentError, so one
            // bad entry rejects the whole list.
            e.size = {v.at("w").get<float>(), v.at("h").get<float>()};
            e.png = v.at("png").get<std::string>();
            if (auto s = v.find("slice"); s != v.end()) {
                // Authored as left, top, right, bottom; sprites keep left, bottom, right, top.
                auto a = s->get<std::vector<float>>();
                if (a.size() != 4) throw ContentError(fmt::format("{}: '{}' slice needs four numbers", file, address));
                // A slice of [1, 2, 3, 4] is left 1, top 2, right 3, bottom 4 and becomes {1, 4,
                // 3, 2}.
                e.border = {a[0], a[3], a[2], a[1]};
            }
            if (auto small = v.find("small"); small != v.end()) {
                e.smallPng = small->at("png").get<std::string>();
                e.smallHalvings = small->at("halvings").get<int>();
            }
            out.push_back(std::move(e));
        }
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(file + ": " + e.what());
    }
    return out;
}

SpritePtr MakeSprite(const SpriteEntry& entry, std::shared_ptr<Texture> texture) {
    auto s = std::make_shared<Sprite>();
    // The size is read before the move below, which leaves texture null.
    s->region = {0, 0, texture->width(), texture->height()};
    s->texture = std::move(texture);
    s->size = entry.size;
    s->border = entry.border;
    s->address = entry.address;
    return s;
}

SpriteLibrary::SpriteLibrary(std::string artDir) : dir_(std::move(artDir)) {
    std::string file = dir_ + "/sprites.json";
    std::ifstream in(file);
    if (!in) throw IoError("cannot open " + file);
    std::stringstream ss;
    ss << in.rdbuf();
    // The key is read from e before the assignment empties it, since std::move itself is only a
    // cast.
    for (auto& e : ParseSpriteList(ss.str(), file)) entries_[e.address] = std::move(e);
}

std::string SpriteLibrary::PictureFile(const std::string& address) const {
    auto e = entries_.find(address);
    return e == entries_.end() ? std::string() : dir_ + "/" + e->second.png;
}

SpritePtr SpriteLibrary::FindSprite(const std::string& address) {
    // A weak pointer whose sprite is gone fails to lock, and the code goes on to build a new one
    // that replaces it.
    if (auto it = loaded_.find(address); it != loaded_.end())
        if (SpritePtr alive = it->second.lock()) return alive;
    auto e = entries_.find(address);
    if (e == entries_.end()) return nullptr;
    try {
        std::string path = PictureFile(address);
        const ImageSize size = ReadPngSize(path);
        std::string small = e->second.smallPng.empty() ? std::string() : dir_ + "/" + e->second.smallPng;
        // A file spoilt after its header still gives a picture of the right size, empty, and says so.
        auto source = [path, size, small, smallHalvings = e->second.smallHalvings](int halvings) {
            try {
                if (!small.empty() && halvings >= smallHalvings) {
                    DecodedImage image = DecodeImageFile(small);
                    // With a 1001 x 600 picture and smallHalvings 2, the copy must be at least 250
                    // x 150; a smaller one falls through to the full picture.
                    if (image.width >= size.width >> smallHalvings && image.height >= size.height >> smallHalvings)
                        return image;
                }
                DecodedImage image = DecodeImageFile(path);
                if (image.width == size.width && image.height == size.height) return image;
                log::Error("picture {} changed size while the game ran", path);
            } catch (const std::exception& ex) {
                log::Error("{}", ex.what());
            }
            return DecodedImage{size.width, size.height,
                                std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 4, 0)};
        };
        auto sprite = MakeSprite(e->second, std::make_shared<Texture>(size.width, size.height, std::move(source)));
        loaded_[address] = sprite;
        return sprite;
    } catch (const std::exception& ex) {
        // No live sprite was stored in loaded_, so the next request tries the file again.
        log::Error("sprite '{}': {}", address, ex.what());
        return nullptr;
    }
}

}  // namespace engine::render

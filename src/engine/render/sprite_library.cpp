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
            e.size = {v.at("w").get<float>(), v.at("h").get<float>()};
            e.png = v.at("png").get<std::string>();
            if (auto s = v.find("slice"); s != v.end()) {
                // Authored as left, top, right, bottom; sprites keep left, bottom, right, top.
                auto a = s->get<std::vector<float>>();
                if (a.size() != 4) throw ContentError(fmt::format("{}: '{}' slice needs four numbers", file, address));
                e.border = {a[0], a[3], a[2], a[1]};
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
    for (auto& e : ParseSpriteList(ss.str(), file)) entries_[e.address] = std::move(e);
}

SpritePtr SpriteLibrary::FindSprite(const std::string& address) {
    if (auto it = loaded_.find(address); it != loaded_.end()) return it->second;
    auto e = entries_.find(address);
    if (e == entries_.end()) return nullptr;
    try {
        auto sprite = MakeSprite(e->second, DecodeImageFile(dir_ + "/" + e->second.png).ToTexture());
        loaded_[address] = sprite;
        return sprite;
    } catch (const std::exception& ex) {
        log::Error("sprite '{}': {}", address, ex.what());
        return nullptr;
    }
}

}  // namespace engine::render

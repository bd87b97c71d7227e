#pragma once
// Text as authored, with its markup, turned into styled items: characters and inline sprites.
// Tags: <color=#rrggbb> or <color=#rrggbbaa> ... </color>, <b> ... </b>, <size=N> ... </size>, and
// <sprite name="key"> (an inline sprite from the sprite source). Anything else in angle brackets is
// plain text, as is everything when markup is off.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine::text {

/// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view s);

struct TextItem {
    /// The character; U+FFFC stands for an inline sprite.
    char32_t ch = 0;
    std::string sprite;
    std::optional<glm::vec4> color;  // unset: the text's own colour
    bool bold = false;
    float size = 0;  // 0: the text's own size
};

inline constexpr char32_t kSpriteChar = U'\uFFFC';

std::vector<TextItem> ParseRichText(std::string_view text, bool markup);

}  // namespace engine::text

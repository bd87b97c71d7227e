/*
 * Turns UTF-8 text with simple tags into a flat list of styled characters and inline sprites.
 * ParseRichText scans for tags, keeps the open styles in two stacks and a counter, and sends each
 * stretch of text between tags through DecodeUtf8 under the style then in force. Tags it does not
 * accept stay in the output as ordinary text.
 */
#include "engine/text/rich_text.h"

#include <cstdlib>

namespace engine::text {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The lead byte's top bits give the number of continuation bytes, and -1 marks a byte that
        // cannot start a character.
        int extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits. For E4 BD A0, `extra` is 2 and the mask 0x0f, so
        // `cp` goes 4, 0x13D, 0x4F60.
        char32_t cp = c & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skips one byte only, so a valid character right after a broken sequence is still
            // decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

namespace {

std::optional<glm::vec4> ParseColor(std::string_view v) {
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    glm::vec4 c{0, 0, 0, 1};
    // Seven characters give three pairs and leave alpha at 1; nine give a fourth pair for alpha.
    // "#ff8000" becomes about (1, 0.5, 0, 1).
    for (std::size_t k = 0; k * 2 + 1 < v.size(); ++k) {
        std::string pair(v.substr(1 + k * 2, 2));
        char* end = nullptr;
        long b = std::strtol(pair.c_str(), &end, 16);
        if (*end != 0) return std::nullopt;
        c[static_cast<int>(k)] = static_cast<float>(b) / 255.f;
    }
    return c;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

std::vector<TextItem> ParseRichText(std::string_view text, bool markup) {
    std::vector<TextItem> out;
    std::vector<glm::vec4> colors;
    std::vector<float> sizes;
    int bold = 0;
    auto style = [&](char32_t ch) {
        TextItem it;
        it.ch = ch;
        if (!colors.empty()) it.color = colors.back();
        it.bold = bold > 0;
        it.size = sizes.empty() ? 0 : sizes.back();
        return it;
    };
    // Start of the text not yet emitted; it moves only past accepted tags.
    std::size_t plainFrom = 0;
    auto flush = [&](std::size_t upTo) {
        for (char32_t ch : DecodeUtf8(text.substr(plainFrom, upTo - plainFrom))) out.push_back(style(ch));
    };
    for (std::size_t i = 0; markup && i < text.size(); ++i) {
        if (text[i] != '<') continue;
        std::size_t close = text.find('>', i);
        if (close == std::string_view::npos) break;
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        auto opens = [&](std::string_view name) {
            return tag.size() > name.size() && tag.substr(0, name.size()) == name && tag[name.size()] == '=';
        };
        std::size_t at = out.size();
        // Emitted before the tag takes effect, so this text keeps the earlier style. In "a<b>c",
        // `a` is plain and `c` is bold.
        flush(i);
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            bold = bold > 0 ? bold - 1 : 0;
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (opens("color")) {
            auto c = ParseColor(Unquote(tag.substr(6)));
            if (c)
                colors.push_back(*c);
            else
                known = false;
        } else if (opens("size")) {
            std::string v(Unquote(tag.substr(5)));
            char* end = nullptr;
            float s = std::strtof(v.c_str(), &end);
            // An empty value also ends at the terminator, but yields 0 and is refused by the
            // second test.
            if (*end == 0 && s > 0)
                sizes.push_back(s);
            else
                known = false;
        } else if (tag.substr(0, 12) == "sprite name=") {
            std::string_view name = Unquote(tag.substr(12));
            // For a self-closing tag the slash hides the closing quote from the first Unquote, so
            // it is removed and the name unquoted again.
            if (!name.empty() && name.back() == '/') name.remove_suffix(1);
            TextItem it = style(kSpriteChar);
            it.sprite = std::string(Unquote(name));
            out.push_back(std::move(it));
        } else {
            known = false;
        }
        if (!known) {
            out.resize(at);  // leave the text before it to be read again as plain text
            // Scanning resumes just after this '<', so in "<<b>" the first '<' is kept as text and
            // the second opens bold.
            continue;
        }
        plainFrom = close + 1;
        i = close;
    }
    flush(text.size());
    return out;
}

}  // namespace engine::text

#include "engine/text/line_breaker.h"

#include <string_view>

#include "engine/text/rich_text.h"

namespace engine::text {

namespace {

constexpr std::u32string_view kClose =
    U"，。！？、；：」』）》〉】〕〗〙〛｝］…‥・ー々ゝゞぁぃぅぇぉっゃゅょァィゥェォッャュョ”’,.!?;:)]}%";
constexpr std::u32string_view kOpen = U"「『（《〈【〔〖〘〚｛［“‘([{";

bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)       // radicals, CJK punctuation, kana, unified ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)    // hangul
           || (c >= 0xF900 && c <= 0xFAFF)    // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)    // vertical forms
           || (c >= 0xFF00 && c <= 0xFFEF)    // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF)  // the supplementary ideographs
           || c == kSpriteChar;               // inline sprites behave as one ideograph
}

}  // namespace

CharClass ClassOf(char32_t c) {
    if (c == U'\n') return CharClass::Newline;
    if (c == U' ' || c == U'\t' || c == U'\u3000') return CharClass::Space;
    if (kClose.find(c) != std::u32string_view::npos) return CharClass::Close;
    if (kOpen.find(c) != std::u32string_view::npos) return CharClass::Open;
    if (IsIdeographic(c)) return CharClass::Ideographic;
    return CharClass::Other;
}

bool BreakAllowed(char32_t before, char32_t after) {
    CharClass a = ClassOf(before), b = ClassOf(after);
    if (b == CharClass::Close || b == CharClass::Space) return false;  // these hang at the end of a line
    if (a == CharClass::Open) return false;
    if (a == CharClass::Space || a == CharClass::Newline) return true;
    if (a == CharClass::Ideographic || b == CharClass::Ideographic || b == CharClass::Open) return true;
    if (a == CharClass::Close) return IsIdeographic(before);  // after "。", not inside "3.14"
    return before == U'-';                                    // after a hyphen inside a Latin word
}

std::vector<LineRange> BreakLines(const std::vector<char32_t>& chars, const std::vector<float>& adv, float maxWidth,
                                  bool wrap) {
    constexpr float kSlack = 0.01f;  // rounding in the advances must not push a fitting line over
    std::vector<LineRange> lines;
    const std::size_t n = chars.size();
    auto isSpace = [&](std::size_t i) { return ClassOf(chars[i]) == CharClass::Space; };
    auto emit = [&](std::size_t a, std::size_t b) {
        std::size_t e = b;
        while (e > a && isSpace(e - 1)) --e;
        float w = 0;
        for (std::size_t k = a; k < e; ++k) w += adv[k];
        lines.push_back({a, e, w});
    };
    std::size_t start = 0;
    float run = 0;        // width of [start, i)
    std::size_t brk = 0;  // the last place in (start, i] where a break is allowed (0: none)
    for (std::size_t i = 0; i < n; ++i) {
        if (chars[i] == U'\n') {
            emit(start, i);
            start = i + 1;
            run = 0;
            brk = 0;
            continue;
        }
        if (i > start && BreakAllowed(chars[i - 1], chars[i])) brk = i;
        while (wrap && !isSpace(i) && i > start && run + adv[i] > maxWidth + kSlack) {
            std::size_t cut = brk > start ? brk : i;  // no break in reach: split the long word
            emit(start, cut);
            start = cut;
            run = 0;
            brk = 0;
            for (std::size_t k = start; k < i; ++k) {
                if (k > start && BreakAllowed(chars[k - 1], chars[k])) brk = k;
                run += adv[k];
            }
            if (i > start && BreakAllowed(chars[i - 1], chars[i])) brk = i;
        }
        run += adv[i];
    }
    emit(start, n);
    return lines;
}

}  // namespace engine::text

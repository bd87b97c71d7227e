#pragma once
// Where lines may break, right for Chinese as for English: between any two CJK characters; after
// spaces; never inside a Latin word (unless the word alone is longer than the line); never before
// closing punctuation (，。！？、；：」』）》 ...) and never after opening punctuation (「『（《 ...).
#include <cstddef>
#include <vector>

namespace engine::text {

enum class CharClass { Space, Newline, Ideographic, Open, Close, Other };

CharClass ClassOf(char32_t ch);

/// Whether a line may end between `before` and `after`.
bool BreakAllowed(char32_t before, char32_t after);

struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;  // one past the last drawn character (trailing spaces and the newline left out)
    float width = 0;
};

/// Breaks characters with these advances into lines no wider than `maxWidth` (when `wrap`), greedily.
/// Newlines always break. A line holds at least one character.
std::vector<LineRange> BreakLines(const std::vector<char32_t>& chars, const std::vector<float>& advances,
                                  float maxWidth, bool wrap);

}  // namespace engine::text

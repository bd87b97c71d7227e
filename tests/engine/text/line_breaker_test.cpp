#include "engine/text/line_breaker.h"

#include <gtest/gtest.h>

#include "engine/text/rich_text.h"

namespace engine::text {
namespace {

std::string Utf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

// Chinese characters and full-width punctuation are two units wide, everything else one.
std::vector<std::string> Break(const std::string& text, float width) {
    std::u32string chars = DecodeUtf8(text);
    std::vector<char32_t> cs(chars.begin(), chars.end());
    std::vector<float> adv;
    for (char32_t c : cs) adv.push_back(c >= 0x2E80 ? 2.f : 1.f);
    std::vector<std::string> out;
    for (const LineRange& l : BreakLines(cs, adv, width, true))
        out.push_back(Utf8(chars.substr(l.begin, l.end - l.begin)));
    return out;
}

TEST(TextLineBreaking, ChineseRulesAndLatinWords) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"你好世界", 4, {"你好", "世界"}},
        {"你好世界。", 10, {"你好世界。"}},
        // A closing mark never starts a line: the character before it comes down with it.
        {"你好，世界。", 6, {"你好，", "世界。"}},
        {"你好，世界。", 4, {"你", "好，", "世", "界。"}},
        {"太好了！！", 6, {"太好", "了！！"}},
        // An opening mark never ends a line.
        {"他说「你好」", 6, {"他说", "「你", "好」"}},
        {"按（确定）键", 4, {"按", "（确", "定）", "键"}},
        // Latin words stay whole, unless longer than the line; spaces hang at the end of lines.
        {"hello world", 7, {"hello", "world"}},
        {"ab   cd", 3, {"ab", "cd"}},
        {"a verylongword", 5, {"a", "veryl", "ongwo", "rd"}},
        {"3.14 is pi", 5, {"3.14", "is pi"}},
        {"点击Start开始", 6, {"点击", "Start", "开始"}},
        {"找到3个苹果", 4, {"找到", "3个", "苹果"}},
        // Newlines always break; an empty line stays.
        {"一\n\n二", 100, {"一", "", "二"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Break(c.text, c.width), c.lines) << c.text << " at width " << c.width;
}

TEST(TextLineBreaking, RichTextTagsBecomeStyledItems) {
    auto items = ParseRichText("<color=#ff0000>红<b>粗</b></color><size=20>大</size><sprite name=\"star\">a<i>b", true);
    std::u32string chars;
    for (auto& i : items) chars += i.ch;
    EXPECT_EQ(chars, U"红粗大\uFFFCa<i>b");  // unknown tags stay as text
    ASSERT_TRUE(items[0].color);
    EXPECT_EQ(*items[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(items[0].bold);
    EXPECT_TRUE(items[1].bold && items[1].color);
    EXPECT_FALSE(items[2].color);
    EXPECT_EQ(items[2].size, 20);
    EXPECT_EQ(items[3].sprite, "star");
    EXPECT_EQ(items[4].size, 0);
    // With markup off everything is text.
    EXPECT_EQ(ParseRichText("<b>x</b>", false).size(), 8u);
}

}  // namespace
}  // namespace engine::text

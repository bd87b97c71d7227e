/*
 * Pins down the JSON layer at three levels: Parse and Dump on Value trees, ToText and FromText on
 * C++ values and records, and the ISO 8601 text of DateTime. Most tests run a table of inputs and
 * expected texts, often in both directions, so a change in formatting shows up as well as a loss
 * of data. Bad input must raise ContentError, and several tests check the place named in its
 * message. FGStatus and Progress are the sample records for the conversion tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "engine/json/convert.h"
#include "engine/json/value.h"

namespace engine::json {
namespace {

using namespace std::chrono;

TEST(JsonValue, DumpIsCompactOrderedAndKeepsUtf8) {
    // A number keeps the kind it was written in, so 1e2 comes back as 100.0. 18446744073709551615
    // is beyond a signed 64-bit integer and becomes a floating-point number. Of repeated keys, the
    // last value wins.
    const std::pair<std::string, std::string> cases[] = {
        {" { \"z\" : 1 , \"a\" : [ true , false , null ] } ", R"({"z":1,"a":[true,false,null]})"},
        {R"({"name":"拾趣寻物","e":"\u00e9","tab":"a\tb","q":"\"\\"})",
         R"({"name":"拾趣寻物","e":"é","tab":"a\tb","q":"\"\\"})"},
        {"[1.0, 0.5, 1e2, -0.25, 1.5e300, 0.1]", "[1.0,0.5,100.0,-0.25,1.5e+300,0.1]"},
        {"[9223372036854775807, -9223372036854775808, 18446744073709551615]",
         "[9223372036854775807,-9223372036854775808,1.8446744073709552e+19]"},
        {R"({"a":1,"a":2,"b":3})", R"({"a":2,"b":3})"},
        {"[[],{}]", "[[],{}]"},
        {"\"\"", "\"\""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(Dump(Parse(in)), out) << in;
        // Compares trees, not text: 1.0 dumped as 1 would come back as an integer, which is
        // unequal to the number.
        EXPECT_EQ(Parse(Dump(Parse(in))), Parse(in)) << in;
    }
}

TEST(JsonValue, KindsAndAccess) {
    const Value v = Parse(R"({"i":3,"n":3.0,"h":3.5,"s":"x","o":{"k":[1]}})");
    EXPECT_EQ(v.Find("i")->kind(), Value::Kind::Integer);
    EXPECT_EQ(v.Find("n")->kind(), Value::Kind::Number);
    EXPECT_NE(*v.Find("i"), *v.Find("n"));
    EXPECT_EQ(v.Find("n")->AsInteger(), 3);
    EXPECT_EQ(v.Find("i")->AsNumber(), 3.0);
    EXPECT_THROW(v.Find("h")->AsInteger(), ContentError);
    EXPECT_EQ(v.Find("o")->Find("k")->AsArray().at(0).AsInteger(), 1);
    EXPECT_EQ(v.Find("missing"), nullptr);
    // Looking for a member in something that is not an object gives null, not an exception.
    EXPECT_EQ(v.Find("s")->Find("k"), nullptr);
    try {
        v.Find("s")->AsBool();
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "expected a bool, found a string");
    }

    Object o{{"b", 1}, {"a", 2}};
    // Setting an existing key replaces the value where it stands, so b stays ahead of a; a new key
    // goes to the end.
    o.Set("b", "again");
    o.Set("c", nullptr);
    EXPECT_EQ(Dump(o), R"({"b":"again","a":2,"c":null})");
    EXPECT_TRUE(o.Erase("a"));
    EXPECT_FALSE(o.Erase("a"));
    EXPECT_EQ(Dump(o), R"({"b":"again","c":null})");
}

TEST(JsonValue, ParseErrorsNameLineAndColumn) {
    // Lines and columns count from 1 and point to where reading failed, not to where the token
    // began: in the second case tru fills columns 8 to 10, and the error is at 11.
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1, column 1"},
        {"{\n  \"a\": tru\n}", "line 2, column 11"},
        {"[1,\n2,\n]", "line 3, column 1"},
        {"{\"a\":1} x", "line 1, column 9"},
        {"\"bad \x01 control\"", "line 1, column 6"},
        {"{\"a\" 1}", "line 1, column 6"},
    };
    for (const auto& [text, where] : cases) {
        try {
            Parse(text);
            ADD_FAILURE() << "parsed: " << text;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("JSON " + where + ":"), std::string::npos) << e.what();
        }
    }
    // The brackets match, so it is the depth that is refused: such nesting must end in an error,
    // not in an exhausted stack.
    EXPECT_THROW(Parse(std::string(10000, '[') + std::string(10000, ']')), ContentError);
}

TEST(JsonConvert, NumbersUseShortestForm) {
    EXPECT_EQ(ToText(1.0f), "1.0");
    // Shortest for a float: widened to double first, the same value would print as
    // 0.10000000149011612.
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(3.4028235e38f), "3.4028235e+38");
    EXPECT_EQ(ToText(0.5), "0.5");
    EXPECT_EQ(ToText(0.1), "0.1");
    EXPECT_EQ(ToText(-2.0), "-2.0");
    EXPECT_EQ(FromText<float>("0.1"), 0.1f);
    EXPECT_EQ(FromText<float>(ToText(1.1f)), 1.1f);
    EXPECT_EQ(FromText<double>("7"), 7.0);

    EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    // This is 2^64 - 2048, the largest double below 2^64. It is too big for a signed 64-bit
    // integer but survives the trip as a floating-point number exactly.
    EXPECT_EQ(FromText<std::uint64_t>(ToText(std::numeric_limits<std::uint64_t>::max() - 2047)),
              std::numeric_limits<std::uint64_t>::max() - 2047);
    EXPECT_EQ(FromText<int>("3.0"), 3);
    EXPECT_EQ(FromText<std::uint8_t>("255"), 255);
    // Out of range, fractional or of another kind: nothing is wrapped, rounded or converted from a
    // string.
    for (std::string bad : {"256", "-1", "3.5", "\"3\"", "true", "null"}) {
        EXPECT_THROW(FromText<std::uint8_t>(bad), ContentError) << bad;
    }
    // The underlying type is a character type, so this also shows that the enum is written as a
    // number and not as a character.
    enum class Mode : std::int8_t { Hunt = 2 };
    EXPECT_EQ(ToText(Mode::Hunt), "2");
    EXPECT_EQ(FromText<Mode>("2"), Mode::Hunt);
}

struct FGStatus {
    std::string name;
    bool isFind = false;
    // The strings are the member names in the JSON, and the order of these calls is the order of
    // the output.
    static void DescribeJson(Fields<FGStatus>& f) { f("name", &FGStatus::name)("isFind", &FGStatus::isFind); }
};

// Covers the containers and optionals that records may hold. The defaults 5 and 9 are not zero, so
// a test can tell a member that kept its default from one that was cleared.
struct Progress {
    int stars = 5;
    std::vector<FGStatus> found;
    std::set<std::string> keys;
    std::map<std::string, int> best;
    std::optional<DateTime> lastPlayed;
    std::optional<int> bonus = 9;
    // Elements of this vector are packed bits reached through proxies, so they cannot be bound to
    // a bool& like those of other vectors.
    std::vector<bool> flags;
    static void DescribeJson(Fields<Progress>& f) {
        f("stars", &Progress::stars)("found", &Progress::found)("keys", &Progress::keys)("best", &Progress::best)(
            "lastPlayed", &Progress::lastPlayed)("bonus", &Progress::bonus)("flags", &Progress::flags);
    }
};

TEST(JsonConvert, RecordsInDeclaredOrder) {
    EXPECT_EQ(ToText(FGStatus{"a", true}), R"({"name":"a","isFind":true})");

    Progress p;
    p.found = {{"钥匙", true}, {"b", false}};
    // Given out of order on purpose: the set and the map come out sorted, while the vectors keep
    // their order.
    p.keys = {"z", "a"};
    p.best = {{"level2", 30}, {"level1", 12}};
    p.lastPlayed = DateTime{sys_days{2030y / 1 / 31} + 1h, 8h};
    p.bonus.reset();
    p.flags = {true, false};
    const std::string text = ToText(p);
    EXPECT_EQ(text,
              R"({"stars":5,"found":[{"name":"钥匙","isFind":true},{"name":"b","isFind":false}],"keys":["a","z"],)"
              R"("best":{"level1":12,"level2":30},"lastPlayed":"2030-01-31T09:00:00+08:00","bonus":null,)"
              R"("flags":[true,false]})");
    const Progress back = FromText<Progress>(text);
    // Also proves that null clears an optional: were it ignored, bonus would keep its default 9
    // and the text would differ.
    EXPECT_EQ(ToText(back), text);
    EXPECT_EQ(back.lastPlayed, p.lastPlayed);
}

TEST(JsonConvert, ReadingToleratesMissingAndUnknownMembers) {
    const Progress p = FromText<Progress>(R"({"keys":["k"],"extra":{"deep":[1,2]},"found":[{"name":"x"}]})");
    EXPECT_EQ(p.stars, 5);
    EXPECT_EQ(p.bonus, 9);
    EXPECT_EQ(p.keys, std::set<std::string>{"k"});
    ASSERT_EQ(p.found.size(), 1u);
    EXPECT_EQ(p.found[0].name, "x");
    EXPECT_FALSE(p.found[0].isFind);
    EXPECT_FALSE(p.lastPlayed.has_value());
}

TEST(JsonConvert, WrongKindsNameTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"found":[{"name":"a"},{"isFind":"yes"}]})", "found: [1]: isFind: expected a bool, found a string"},
        {R"({"best":{"x":1.5}})", "best: x: expected an integer, found the number 1.5"},
        {R"({"stars":"many"})", "stars: expected an integer, found a string"},
        {R"({"lastPlayed":"yesterday"})", "lastPlayed: 'yesterday' is not an ISO 8601 date-time"},
        {R"([])", "expected an object, found an array"},
    };
    for (const auto& [text, message] : cases) {
        try {
            FromText<Progress>(text);
            ADD_FAILURE() << text;
        } catch (const ContentError& e) {
            // Only the start is compared, so the message may go on after the expected part.
            EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message);
        }
    }
}

TEST(JsonDateTime, FormatsLocalWallTimeWithOffset) {
    const auto at = sys_days{2030y / 1 / 31} + 1h;
    // The instant is in UTC and the offset only shifts what is shown: 01:00 at -330 minutes is
    // 19:30 on the day before. A tick is 100 ns, so 1'234'500 of them print as .12345, without
    // trailing zeros. The last case lies half a second before 1970, where the seconds must be
    // rounded down, not towards zero.
    const std::pair<DateTime, std::string> cases[] = {
        {{at, 8h}, "2030-01-31T09:00:00+08:00"},
        {{at, -330min}, "2030-01-30T19:30:00-05:30"},
        {{at, 0min}, "2030-01-31T01:00:00+00:00"},
        {{at + Ticks(1'234'500), 0min}, "2030-01-31T01:00:00.12345+00:00"},
        {{at + Ticks(1), 0min}, "2030-01-31T01:00:00.0000001+00:00"},
        {{sys_days{1969y / 12 / 31} + 23h + 59min + 59s + 500ms, 0min}, "1969-12-31T23:59:59.5+00:00"},
    };
    for (const auto& [t, text] : cases) {
        EXPECT_EQ(FormatIso8601(t), text);
        EXPECT_EQ(ParseIso8601(text), t) << text;
    }
}

TEST(JsonDateTime, ParsesVariantsAndRejectsRubbish) {
    const auto at = sys_days{2030y / 1 / 31} + 1h;
    EXPECT_EQ(ParseIso8601("2030-01-31T01:00:00Z"), (DateTime{at, 0min}));
    EXPECT_EQ(ParseIso8601("2030-01-31T01:00:00"), (DateTime{at, 0min}));
    // Digits beyond the seventh are cut, not rounded: 1'234'567.89 ticks become 1'234'567.
    EXPECT_EQ(ParseIso8601("2030-01-31T01:00:00.123456789Z"), (DateTime{at + Ticks(1'234'567), 0min}));
    // Shape alone is not enough: the first string is well formed but names a day that does not
    // exist.
    for (std::string bad :
         {"2030-02-30T00:00:00Z", "2030-01-31 01:00:00Z", "2030-01-31T24:00:00Z", "2030-1-31T01:00:00Z",
          "2030-01-31T01:00:00+0800", "2030-01-31T01:00:00.Z", "2030-01-31T01:00:00Zjunk", ""}) {
        EXPECT_THROW(ParseIso8601(bad), ContentError) << bad;
    }
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.offset, DateTime::Local(now.utc).offset);
    EXPECT_EQ(ParseIso8601(FormatIso8601(now)), now);
}

TEST(JsonDateTime, LocalTakesTheZoneOffset) {
    // POSIX zone strings need no zone database; the sign is inverted in them (CST-8 is UTC+8).
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    const auto at = sys_days{2030y / 1 / 31} + 1h;
    const std::pair<const char*, minutes> zones[] = {{"CST-8", 8h}, {"XST+5:30", -330min}, {"UTC0", 0min}};
    for (const auto& [zone, offset] : zones) {
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again after the change.
        tzset();
        // EXPECT and not ASSERT, which would leave the test before TZ is restored and pass this
        // zone on to later tests.
        EXPECT_EQ(DateTime::Local(at).offset, offset) << zone;
    }
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        // An unset TZ means the system's zone, which differs from an empty one, so it has to be
        // removed and not set to "".
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace engine::json

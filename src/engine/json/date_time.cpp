#include "engine/json/date_time.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/error.h"

namespace engine::json {

using namespace std::chrono;

DateTime DateTime::Now() {
    return Local(time_point_cast<Ticks>(system_clock::now()));
}

DateTime DateTime::Local(sys_time<Ticks> utc) {
    const std::time_t secs = system_clock::to_time_t(time_point_cast<system_clock::duration>(floor<seconds>(utc)));
    std::tm tm{};
    localtime_r(&secs, &tm);
    return DateTime{utc, duration_cast<minutes>(seconds(tm.tm_gmtoff))};
}

std::string FormatIso8601(const DateTime& t) {
    const local_time<Ticks> wall = t.local();
    const auto day = floor<days>(wall);
    const year_month_day ymd{day};
    const hh_mm_ss<Ticks> tod{wall - day};
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                                  tod.hours().count(), tod.minutes().count(), tod.seconds().count());
    if (const auto frac = tod.subseconds().count(); frac != 0) {
        std::string digits = fmt::format("{:07}", frac);
        while (digits.back() == '0') digits.pop_back();
        out += '.' + digits;
    }
    const auto off = t.offset.count();
    out += fmt::format("{}{:02}:{:02}", off < 0 ? '-' : '+', std::abs(off) / 60, std::abs(off) % 60);
    return out;
}

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    int Digits(std::size_t n) {
        int v = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (pos_ >= text_.size() || text_[pos_] < '0' || text_[pos_] > '9') Fail();
            v = v * 10 + (text_[pos_++] - '0');
        }
        return v;
    }
    void Expect(char c) {
        if (!Take(c)) Fail();
    }
    bool Take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool AtDigit() const { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    bool AtEnd() const { return pos_ == text_.size(); }
    [[noreturn]] void Fail() const {
        throw ContentError("'" + std::string(text_) + "' is not an ISO 8601 date-time (YYYY-MM-DDTHH:MM:SS+HH:MM)");
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

DateTime ParseIso8601(std::string_view text) {
    Reader r(text);
    const int y = r.Digits(4);
    r.Expect('-');
    const int mo = r.Digits(2);
    r.Expect('-');
    const int d = r.Digits(2);
    r.Expect('T');
    const int h = r.Digits(2);
    r.Expect(':');
    const int mi = r.Digits(2);
    r.Expect(':');
    const int s = r.Digits(2);
    std::int64_t frac = 0;
    if (r.Take('.')) {
        int count = 0;
        for (; r.AtDigit(); ++count) {
            const int digit = r.Digits(1);
            if (count < 7) frac = frac * 10 + digit;
        }
        if (count == 0) r.Fail();
        for (int k = count; k < 7; ++k) frac *= 10;
    }
    int offset = 0;
    if (r.Take('Z')) {
    } else if (!r.AtEnd()) {
        int sign = 1;
        if (r.Take('-')) {
            sign = -1;
        } else {
            r.Expect('+');
        }
        const int oh = r.Digits(2);
        r.Expect(':');
        const int om = r.Digits(2);
        if (oh > 23 || om > 59) r.Fail();
        offset = sign * (oh * 60 + om);
    }
    if (!r.AtEnd()) r.Fail();
    const year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) r.Fail();
    const local_time<Ticks> wall = local_days(ymd) + hours(h) + minutes(mi) + seconds(s) + Ticks(frac);
    return DateTime{sys_time<Ticks>(wall.time_since_epoch() - minutes(offset)), minutes(offset)};
}

}  // namespace engine::json

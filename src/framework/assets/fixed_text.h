#pragma once
// A name stored inside an entity component: a 16-bit byte count and up to 126 bytes of UTF-8, 128 bytes
// in all, so that components stay plain fixed-size values that jobs can copy and compare.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

class FixedText128 {
public:
    static constexpr std::size_t kCapacity = 126;

    FixedText128() = default;
    /// The text, or nothing when it is longer than kCapacity bytes (it is never cut, which could split a
    /// UTF-8 sequence and make two names equal).
    static std::optional<FixedText128> From(std::string_view text);

    std::string_view view() const { return {bytes_.data(), length_}; }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return length_; }

    friend bool operator==(const FixedText128& a, const FixedText128& b) { return a.view() == b.view(); }
    friend bool operator==(const FixedText128& a, std::string_view b) { return a.view() == b; }

private:
    std::uint16_t length_ = 0;
    std::array<char, kCapacity> bytes_{};
};

static_assert(sizeof(FixedText128) == 128);

}  // namespace framework

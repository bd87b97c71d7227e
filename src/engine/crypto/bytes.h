#pragma once
// Byte buffers for the crypto helpers. Functions take a ByteView, which accepts text and byte
// containers alike without copying, and return owned Bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

/// A non-owning view of bytes. Built from text (its bytes as stored, i.e. UTF-8 for our strings) or
/// from a byte container; the viewed data must outlive the call it is passed to.
class ByteView {
public:
    ByteView() = default;
    ByteView(std::span<const std::uint8_t> s) : data_(s.data()), size_(s.size()) {}
    ByteView(const Bytes& b) : data_(b.data()), size_(b.size()) {}
    template <std::size_t N>
    ByteView(const std::array<std::uint8_t, N>& a) : data_(a.data()), size_(N) {}
    ByteView(std::string_view s) : data_(reinterpret_cast<const std::uint8_t*>(s.data())), size_(s.size()) {}
    ByteView(const std::string& s) : ByteView(std::string_view(s)) {}
    ByteView(const char* s) : ByteView(std::string_view(s)) {}

    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const std::uint8_t* begin() const { return data_; }
    const std::uint8_t* end() const { return data_ + size_; }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

inline Bytes ToBytes(ByteView v) {
    return Bytes(v.begin(), v.end());
}
inline std::string ToString(ByteView v) {
    return std::string(v.begin(), v.end());
}

/// n bytes from the system's cryptographic random source. Throws IoError if it is unavailable.
Bytes RandomBytes(std::size_t n);

}  // namespace engine::crypto

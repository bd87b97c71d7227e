/*
 * Converts bytes to Base64 or hexadecimal text and back. Both decoders look characters up through
 * a helper that returns -1 for anything outside its alphabet, and turn that -1 into a ContentError
 * naming a position in the text. Empty input gives empty output in both directions.
 */
#include "engine/crypto/encoding.h"

#include "engine/core/error.h"

namespace engine::crypto {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Base64Encode(ByteView data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Three bytes form a 24-bit number that is cut into four 6-bit indexes: "Man" is 0x4D616E,
    // which gives 19, 22, 5 and 46, or "TWFu".
    for (; i + 3 <= data.size(); i += 3) {
        const std::uint32_t v = (data.data()[i] << 16) | (data.data()[i + 1] << 8) | data.data()[i + 2];
        for (int shift : {18, 12, 6, 0}) out += kAlphabet[(v >> shift) & 63];
    }
    const std::size_t rest = data.size() - i;
    if (rest > 0) {
        // The one or two bytes left go to the top of the 24 bits, so the missing ones count as
        // zero. A lone 0x4D gives indexes 19 and 16, then two padding signs: "TQ==".
        std::uint32_t v = data.data()[i] << 16;
        if (rest == 2) v |= data.data()[i + 1] << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

Bytes Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        throw ContentError("Base64 text length " + std::to_string(text.size()) + " is not a multiple of 4");
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        std::uint32_t v = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            int s = -1;
            // '=' is padding only in the third or fourth place of the last group. After it, any
            // other character leaves s at -1, so "TQ=A" is rejected at position 3.
            if (c == '=' && last && j >= 2) {
                ++pad;
                s = 0;
            } else if (pad == 0) {
                s = Sextet(c);
            }
            if (s < 0) throw ContentError("Base64 text has a bad character at " + std::to_string(i + j));
            v = (v << 6) | static_cast<std::uint32_t>(s);
        }
        // Bits that padding leaves unused must be zero, so that each byte string has one spelling.
        if ((pad == 1 && (v & 0xFF) != 0) || (pad == 2 && (v & 0xFFFF) != 0)) {
            // "TR==" ends here: its v is 0x4D1000, and the low 16 bits are not zero. "TQ==" gives
            // 0x4D0000 and passes.
            throw ContentError("Base64 text has stray bits before its padding");
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

std::string Hex(ByteView data) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(data.size() * 2);
    for (std::uint8_t b : data) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

Bytes ParseHex(std::string_view text) {
    if (text.size() % 2 != 0) throw ContentError("hex text has an odd length");
    Bytes out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = Nibble(text[i]), lo = Nibble(text[i + 1]);
        // The position is that of the pair, so a bad character at 3 is reported as 2.
        if (hi < 0 || lo < 0) throw ContentError("hex text has a bad character at " + std::to_string(i));
        out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
    return out;
}

}  // namespace engine::crypto

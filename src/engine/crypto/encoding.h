#pragma once
// Text forms of bytes: Base64 (standard alphabet, '=' padding) and hexadecimal.
#include "engine/crypto/bytes.h"

namespace engine::crypto {

std::string Base64Encode(ByteView data);
/// Strict: rejects characters outside the alphabet, whitespace, missing or misplaced padding and
/// non-zero unused bits, with a ContentError.
Bytes Base64Decode(std::string_view text);

/// Upper-case hexadecimal, two digits per byte.
std::string Hex(ByteView data);
/// Reads hexadecimal of either case; throws ContentError on an odd length or a non-hex character.
Bytes ParseHex(std::string_view text);

}  // namespace engine::crypto

#pragma once
// Message digests and HMAC. Each returns the raw digest bytes (16 for MD5, 20 for SHA-1, 32 for SHA-256).
#include "engine/crypto/bytes.h"

namespace engine::crypto {

Bytes Md5(ByteView data);
Bytes Sha1(ByteView data);
Bytes Sha256(ByteView data);

/// HMAC with SHA-256; any key length.
Bytes HmacSha256(ByteView key, ByteView data);

}  // namespace engine::crypto

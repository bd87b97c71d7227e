#pragma once
// Turning passwords into keys.
#include "engine/crypto/bytes.h"

namespace engine::crypto {

/// PBKDF1 over SHA-1, extended past one digest. The base digest B is SHA-1 applied iterations-1
/// times to password || salt (B = password || salt when iterations is 1). Output block 0 is SHA-1(B);
/// block k >= 1 is SHA-1 of the decimal digits of k followed by B. The blocks are joined and cut to
/// length. Preconditions: iterations >= 1 (UsageError otherwise).
Bytes DeriveBytesPbkdf1Sha1(ByteView password, ByteView salt, int iterations, std::size_t length);

/// PBKDF2 with HMAC-SHA-256. Preconditions: iterations >= 1, length >= 1 (UsageError otherwise).
Bytes Pbkdf2Sha256(ByteView password, ByteView salt, int iterations, std::size_t length);

}  // namespace engine::crypto

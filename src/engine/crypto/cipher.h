#pragma once
// AES-256 in CBC mode (PKCS#7 padding) and in GCM mode (authenticated).
#include "engine/core/error.h"
#include "engine/crypto/bytes.h"

namespace engine::crypto {

/// Ciphertext that cannot be decrypted: wrong length, bad padding, failed authentication.
/// A ContentError, since it means the stored data is damaged (or the key is wrong).
class DecryptError : public ContentError {
public:
    using ContentError::ContentError;
};

inline constexpr std::size_t kAesKeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;
inline constexpr std::size_t kGcmNonceSize = 12;
inline constexpr std::size_t kGcmTagSize = 16;

/// Preconditions for all: key is 32 bytes, iv 16 bytes, nonce 12 bytes (UsageError otherwise).
Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
/// Throws DecryptError when the ciphertext is not a whole number of blocks or its padding is wrong.
Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

/// Returns the ciphertext followed by the 16-byte tag. The extra data is authenticated, not encrypted.
/// Never use a nonce twice with the same key.
Bytes AesGcmEncrypt(ByteView key, ByteView nonce, ByteView plain, ByteView extra = {});
/// Takes ciphertext || tag; throws DecryptError when anything (ciphertext, tag, nonce, extra data) was changed.
Bytes AesGcmDecrypt(ByteView key, ByteView nonce, ByteView sealed, ByteView extra = {});

}  // namespace engine::crypto

/*
 * Derives key bytes of a chosen length from a password and a salt. One function builds its output
 * from repeated calls to Sha1, the other hands the whole work to OpenSSL.
 */
#include "engine/crypto/key_derivation.h"

#include <openssl/evp.h>

#include <string>

#include "engine/core/error.h"
#include "engine/crypto/hash.h"

namespace engine::crypto {

Bytes DeriveBytesPbkdf1Sha1(ByteView password, ByteView salt, int iterations, std::size_t length) {
    if (iterations < 1) throw UsageError("PBKDF1 needs at least one iteration");
    Bytes base(password.begin(), password.end());
    base.insert(base.end(), salt.begin(), salt.end());
    // Counts from 1 because each output block below hashes base once more: 100 iterations mean 99
    // rounds here and one per block.
    for (int i = 1; i < iterations; ++i) base = Sha1(base);

    Bytes out;
    out.reserve(length + 20);
    // Each pass adds 20 bytes. A length of 48 takes blocks 0, 1 and 2, whose 60 bytes are cut to
    // 48; a length of 0 runs no pass.
    for (std::size_t block = 0; out.size() < length; ++block) {
        Bytes input;
        if (block > 0) {
            const std::string digits = std::to_string(block);
            input.assign(digits.begin(), digits.end());
        }
        input.insert(input.end(), base.begin(), base.end());
        const Bytes digest = Sha1(input);
        out.insert(out.end(), digest.begin(), digest.end());
    }
    out.resize(length);
    return out;
}

Bytes Pbkdf2Sha256(ByteView password, ByteView salt, int iterations, std::size_t length) {
    if (iterations < 1 || length < 1) throw UsageError("PBKDF2 needs at least one iteration and one byte");
    Bytes out(length);
    static const char kEmpty = 0;
    // An empty view may carry a null pointer, so OpenSSL gets the address of a real byte with
    // length 0.
    const char* p = password.empty() ? &kEmpty : reinterpret_cast<const char*>(password.data());
    if (PKCS5_PBKDF2_HMAC(p, static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()), iterations,
                          EVP_sha256(), static_cast<int>(length), out.data()) != 1) {
        throw UsageError("PBKDF2 failed");
    }
    return out;
}

}  // namespace engine::crypto

/*
 * Computes digests and an HMAC through OpenSSL. The plain digests share one helper and differ only
 * in the algorithm they pass to it. A failure reported by OpenSSL becomes a UsageError, so a
 * caller never receives a partly filled result.
 */
#include "engine/crypto/hash.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

#include "engine/core/error.h"

namespace engine::crypto {
namespace {

Bytes Digest(const EVP_MD* md, ByteView data) {
    // Sized for the largest digest OpenSSL produces, then cut to the length it reports, so the
    // helper needs no size table.
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1) {
        throw UsageError("digest failed");
    }
    out.resize(size);
    return out;
}

}  // namespace

Bytes Md5(ByteView data) {
    return Digest(EVP_md5(), data);
}
Bytes Sha1(ByteView data) {
    return Digest(EVP_sha1(), data);
}
Bytes Sha256(ByteView data) {
    return Digest(EVP_sha256(), data);
}

Bytes HmacSha256(ByteView key, ByteView data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    // A null key pointer means "no key" to OpenSSL even with length 0; give it a real pointer.
    static const std::uint8_t kEmpty = 0;
    const std::uint8_t* k = key.empty() ? &kEmpty : key.data();
    if (!HMAC(EVP_sha256(), k, static_cast<int>(key.size()), data.data(), data.size(), out.data(), &size)) {
        throw UsageError("HMAC failed");
    }
    out.resize(size);
    return out;
}

}  // namespace engine::crypto

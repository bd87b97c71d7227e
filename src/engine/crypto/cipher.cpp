/*
 * Encrypts and decrypts whole buffers with AES-256 through OpenSSL's EVP interface, in CBC mode
 * with padding or GCM mode with an authentication tag. The public functions check key and IV or
 * nonce sizes, run init, update and final on a fresh context, and trim the output to what was
 * written. DecryptError means the data does not fit or verify; UsageError means a wrong argument
 * or a failed OpenSSL call. The IV or nonce is not part of the output, so the caller must keep it
 * for decryption.
 */
#include "engine/crypto/cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace engine::crypto {
namespace {

// Lets unique_ptr free the context on every way out, including the throws.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

Ctx NewCtx() {
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw std::bad_alloc();
    return ctx;
}

// OpenSSL gets key and IV as bare pointers and reads as many bytes as the cipher needs, so a short
// buffer would be read past its end.
void Check(ByteView v, std::size_t size, const char* what) {
    if (v.size() != size) {
        throw UsageError(std::string(what) + " must be " + std::to_string(size) + " bytes, not " +
                         std::to_string(v.size()));
    }
}

// EVP lengths are int. Staying 64 below the limit also keeps the output count, which can exceed
// the input by a block, within int.
int Int(std::size_t n) {
    if (n > static_cast<std::size_t>(INT32_MAX - 64)) throw UsageError("data too large to encrypt in one piece");
    return static_cast<int>(n);
}

}  // namespace

Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
    Check(key, kAesKeySize, "AES key");
    Check(iv, kAesBlockSize, "CBC IV");
    Ctx ctx = NewCtx();
    // Padding adds 1 to 16 bytes, a full block when the text already ends on a boundary: 16 bytes
    // become 32, and so do 20.
    Bytes out(plain.size() + kAesBlockSize);
    int n = 0, tail = 0;
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data(), &n, plain.data(), Int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + n, &tail) != 1) {
        throw UsageError("AES-CBC encryption failed");
    }
    // For 20 bytes, update writes 16 and final another 16, so the 36-byte buffer shrinks to 32.
    out.resize(static_cast<std::size_t>(n) + static_cast<std::size_t>(tail));
    return out;
}

Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    Check(key, kAesKeySize, "AES key");
    Check(iv, kAesBlockSize, "CBC IV");
    // With padding even an empty message encrypts to one block, so input of any other shape cannot
    // be CBC output from above.
    if (cipher.empty() || cipher.size() % kAesBlockSize != 0) {
        throw DecryptError("AES-CBC ciphertext of " + std::to_string(cipher.size()) +
                           " bytes is not a whole number of blocks");
    }
    Ctx ctx = NewCtx();
    Bytes out(cipher.size() + kAesBlockSize);
    int n = 0, tail = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out.data(), &n, cipher.data(), Int(cipher.size())) != 1) {
        throw UsageError("AES-CBC decryption failed");
    }
    // Final strips the padding after checking its form. That is the only check CBC offers, so
    // success does not prove the data intact; the GCM tag does.
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + n, &tail) != 1) {
        throw DecryptError("AES-CBC padding is wrong (damaged data or wrong key)");
    }
    out.resize(static_cast<std::size_t>(n) + static_cast<std::size_t>(tail));
    return out;
}

// Returns the ciphertext followed by the tag. `extra` is authenticated but neither encrypted nor
// returned, so decryption needs the same bytes again. A nonce must not repeat under one key, or
// GCM's guarantees are lost; nothing here checks for that.
Bytes AesGcmEncrypt(ByteView key, ByteView nonce, ByteView plain, ByteView extra) {
    Check(key, kAesKeySize, "AES key");
    Check(nonce, kGcmNonceSize, "GCM nonce");
    Ctx ctx = NewCtx();
    Bytes out(plain.size() + kGcmTagSize);
    int n = 0, tail = 0, ignored = 0;
    bool ok = EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) == 1;
    // A null output buffer marks these bytes as extra data, which must go in before any plain
    // text.
    ok = ok && (extra.empty() || EVP_EncryptUpdate(ctx.get(), nullptr, &ignored, extra.data(), Int(extra.size())) == 1);
    ok = ok && EVP_EncryptUpdate(ctx.get(), out.data(), &n, plain.data(), Int(plain.size())) == 1;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), out.data() + n, &tail) == 1;
    // The tag exists only after final, and is written straight behind the ciphertext.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kGcmTagSize),
                                   out.data() + n + tail) == 1;
    if (!ok) throw UsageError("AES-GCM encryption failed");
    // GCM does not pad: 20 bytes of plain text give 20 of ciphertext plus the 16-byte tag, 36 in
    // all.
    out.resize(static_cast<std::size_t>(n + tail) + kGcmTagSize);
    return out;
}

Bytes AesGcmDecrypt(ByteView key, ByteView nonce, ByteView sealed, ByteView extra) {
    Check(key, kAesKeySize, "AES key");
    Check(nonce, kGcmNonceSize, "GCM nonce");
    if (sealed.size() < kGcmTagSize) throw DecryptError("AES-GCM data is shorter than its tag");
    // May be 0: a sealed empty message is just its tag, which is still verified.
    const std::size_t body = sealed.size() - kGcmTagSize;
    Ctx ctx = NewCtx();
    Bytes out(body + kAesBlockSize);
    // Copied because the control call takes a non-const pointer.
    Bytes tag(sealed.begin() + body, sealed.end());
    int n = 0, tail = 0, ignored = 0;
    bool ok = EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) == 1;
    ok = ok && (extra.empty() || EVP_DecryptUpdate(ctx.get(), nullptr, &ignored, extra.data(), Int(extra.size())) == 1);
    ok = ok && EVP_DecryptUpdate(ctx.get(), out.data(), &n, sealed.data(), Int(body)) == 1;
    // The tag has to be set before final, which compares it with the one computed from the data.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kGcmTagSize), tag.data()) == 1;
    if (!ok) throw UsageError("AES-GCM decryption failed");
    // Update has already put plain text in `out`, but it is unverified until this succeeds; the
    // throw keeps it from the caller.
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + n, &tail) != 1) {
        throw DecryptError("AES-GCM authentication failed (damaged data or wrong key)");
    }
    out.resize(static_cast<std::size_t>(n) + static_cast<std::size_t>(tail));
    return out;
}

}  // namespace engine::crypto

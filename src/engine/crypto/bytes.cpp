#include "engine/crypto/bytes.h"

#include <openssl/rand.h>

#include <climits>

#include "engine/core/error.h"

namespace engine::crypto {

Bytes RandomBytes(std::size_t n) {
    Bytes out(n);
    // RAND_bytes takes an int count; large requests go in pieces.
    for (std::size_t done = 0; done < n;) {
        const std::size_t piece = std::min<std::size_t>(n - done, INT_MAX);
        if (RAND_bytes(out.data() + done, static_cast<int>(piece)) != 1) throw IoError("no random bytes available");
        done += piece;
    }
    return out;
}

}  // namespace engine::crypto

// Expected values below were worked out with the openssl command line (dgst, enc, kdf) and kept as literals.
#include <gtest/gtest.h>

#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "engine/crypto/hash.h"
#include "engine/crypto/key_derivation.h"

namespace engine::crypto {
namespace {

std::string LowerHex(ByteView b) {
    std::string h = Hex(b);
    for (char& c : h) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return h;
}

const Bytes kKey = ParseHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const Bytes kIv = ParseHex("0f0e0d0c0b0a09080706050403020100");

TEST(CryptoDigest, MatchesKnownDigests) {
    struct Case {
        std::string input, md5, sha1, sha256;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"拾趣", "4e90d2f9cb7b3cac41758690c6befb40", "c4ec8baca034905f1d08c357d3364b68f803ab61",
         "6290dd5746f6e0a3aa0d0468fea49b7e74a8f3aa13cad417c22645dfa5d53f38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(LowerHex(Md5(c.input)), c.md5);
        EXPECT_EQ(LowerHex(Sha1(c.input)), c.sha1);
        EXPECT_EQ(LowerHex(Sha256(c.input)), c.sha256);
    }
    EXPECT_EQ(LowerHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(LowerHex(HmacSha256("", "data")), "e528c4d99e6177f5841f712a143b90843299a4aa181a06501422d9ca862bd2a5");
}

TEST(CryptoKeyDerivation, Pbkdf1ExtendsPastOneDigest) {
    // 100 iterations, no salt, 32 bytes: the save entry key of "___TEST".
    EXPECT_EQ(LowerHex(DeriveBytesPbkdf1Sha1("___TEST", "", 100, 32)),
              "ff0b8659f06367d8e108fbd0d74eee952fa6055f8cda2b78f0d69f3537c6c274");
    // Three blocks: block 2 hashes "2" || B.
    EXPECT_EQ(LowerHex(DeriveBytesPbkdf1Sha1("___TEST", "", 100, 45)),
              "ff0b8659f06367d8e108fbd0d74eee952fa6055f"
              "8cda2b78f0d69f3537c6c2747eafa6bbbf910dea"
              "2485d79be5");
    // The salt follows the password; one iteration hashes password || salt once, two hash it twice.
    EXPECT_EQ(LowerHex(DeriveBytesPbkdf1Sha1("pw", "salt", 1, 20)), "2bfa821dd4f3af5adfb5734457839bed7b324819");
    EXPECT_EQ(LowerHex(DeriveBytesPbkdf1Sha1("pw", "salt", 2, 20)), "1af11c201fa2615a1e3f70941de9f298161bfabc");
    EXPECT_THROW(DeriveBytesPbkdf1Sha1("pw", "", 0, 20), UsageError);
}

TEST(CryptoKeyDerivation, Pbkdf2Sha256) {
    EXPECT_EQ(Hex(Pbkdf2Sha256("password", "NaCl", 1000, 32)),
              "67DBCC78548A75328F6890125BEC2C59876E8DE2E4C92C99B201872A760E2AEC");
    EXPECT_EQ(Hex(Pbkdf2Sha256("password", "NaCl", 1000, 16)), "67DBCC78548A75328F6890125BEC2C59");
    EXPECT_THROW(Pbkdf2Sha256("password", "NaCl", 0, 16), UsageError);
}

TEST(CryptoAesCbc, MatchesOpensslAndRoundTrips) {
    EXPECT_EQ(LowerHex(AesCbcEncrypt(kKey, kIv, "")), "daf015b15d25544a9510b84fb6d94efd");
    // A whole block of input gains a whole block of padding.
    EXPECT_EQ(LowerHex(AesCbcEncrypt(kKey, kIv, "0123456789abcdef")),
              "7862a071da19f3286dcd4ca7ca9c6e3eefc10d3fa3d646e6872b69bda7350a19");
    for (std::size_t n : {0, 1, 15, 16, 17, 100}) {
        const Bytes plain = RandomBytes(n);
        EXPECT_EQ(AesCbcDecrypt(kKey, kIv, AesCbcEncrypt(kKey, kIv, plain)), plain) << n;
    }
}

TEST(CryptoAesCbc, RejectsDamageAndBadArguments) {
    const Bytes good = AesCbcEncrypt(kKey, kIv, "hello");
    Bytes wrongKey = kKey;
    wrongKey[0] ^= 1;
    Bytes lastByte = good;
    lastByte.back() ^= 0x55;
    EXPECT_THROW(AesCbcDecrypt(kKey, kIv, Bytes(good.begin(), good.end() - 1)), DecryptError);
    EXPECT_THROW(AesCbcDecrypt(kKey, kIv, Bytes{}), DecryptError);
    EXPECT_THROW(AesCbcDecrypt(kKey, kIv, lastByte), DecryptError);
    EXPECT_THROW(AesCbcDecrypt(wrongKey, kIv, good), DecryptError);
    EXPECT_THROW(AesCbcEncrypt(Bytes(16), kIv, "x"), UsageError);
    EXPECT_THROW(AesCbcEncrypt(kKey, Bytes(12), "x"), UsageError);
}

TEST(CryptoAesGcm, MatchesKnownVectors) {
    EXPECT_EQ(LowerHex(AesGcmEncrypt(Bytes(32), Bytes(12), "")), "530f8afbc74536b9a963b4f1c4cb738b");
    EXPECT_EQ(LowerHex(AesGcmEncrypt(Bytes(32), Bytes(12), Bytes(16))),
              "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");
    const Bytes nonce = ParseHex("000102030405060708090a0b");
    const Bytes sealed = AesGcmEncrypt(kKey, nonce, "hello, findling", "hdr");
    EXPECT_EQ(LowerHex(sealed), "2f67ba77aac9e27de42ff3e7d8871f64f0be6728ca29be0f08a5bf837be00f");
    EXPECT_EQ(ToString(AesGcmDecrypt(kKey, nonce, sealed, "hdr")), "hello, findling");
}

TEST(CryptoAesGcm, AnyChangeFailsAuthentication) {
    const Bytes nonce = RandomBytes(kGcmNonceSize);
    const Bytes sealed = AesGcmEncrypt(kKey, nonce, "the player's progress", "header");
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        Bytes bad = sealed;
        bad[i] ^= 0x01;
        EXPECT_THROW(AesGcmDecrypt(kKey, nonce, bad, "header"), DecryptError) << "byte " << i;
    }
    Bytes otherNonce = nonce;
    otherNonce[3] ^= 0x80;
    EXPECT_THROW(AesGcmDecrypt(kKey, otherNonce, sealed, "header"), DecryptError);
    EXPECT_THROW(AesGcmDecrypt(kKey, nonce, sealed, "headex"), DecryptError);
    EXPECT_THROW(AesGcmDecrypt(kKey, nonce, Bytes(sealed.begin(), sealed.end() - 1), "header"), DecryptError);
    EXPECT_THROW(AesGcmDecrypt(kKey, nonce, Bytes(5), "header"), DecryptError);
}

TEST(CryptoEncoding, Base64) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
        {"\xfb\xff", "+/8="},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64Encode(plain), text);
        EXPECT_EQ(ToString(Base64Decode(text)), plain);
    }
    for (std::string bad :
         {"Zg=", "Zg", "Z===", "=Zg=", "Zm9v\n", "Zm 9", "Zm-v", "Zg==Zg==", "Zh==", "Zm9=", "Zm=v"}) {
        EXPECT_THROW(Base64Decode(bad), ContentError) << bad;
    }
}

TEST(CryptoEncoding, Hex) {
    EXPECT_EQ(Hex(Bytes{0x00, 0x9a, 0xff, 0x10}), "009AFF10");
    EXPECT_EQ(ParseHex("009aFF10"), (Bytes{0x00, 0x9a, 0xff, 0x10}));
    EXPECT_THROW(ParseHex("abc"), ContentError);
    EXPECT_THROW(ParseHex("zz"), ContentError);
}

TEST(CryptoSaveEntry, WholeEntryMatchesOpenssl) {
    // The game's entry cipher, composed from the primitives: key from the entry's key text, IV from the
    // product and device names, JSON text encrypted and written as Base64.
    const auto ivFor = [](std::string_view names) { return Hex(Md5(names)).substr(8, 16); };
    const Bytes key = DeriveBytesPbkdf1Sha1("___TEST", "", 100, 32);
    EXPECT_EQ(ivFor("FindlingPC"), "649F81FEAEE6B50B");
    EXPECT_EQ(Base64Encode(AesCbcEncrypt(key, ivFor("FindlingPC"), "true")), "heeUDrLGvQ4pesu/Y2oULg==");
    EXPECT_EQ(Base64Encode(AesCbcEncrypt(key, "0123456789ABCDEF", "true")), "1g0BLchnPL6zVrzcCDRK2g==");
    EXPECT_EQ(ToString(AesCbcDecrypt(key, "0123456789ABCDEF", Base64Decode("1g0BLchnPL6zVrzcCDRK2g=="))), "true");
}

TEST(CryptoRandom, GivesFreshBytes) {
    EXPECT_EQ(RandomBytes(0).size(), 0u);
    EXPECT_EQ(RandomBytes(33).size(), 33u);
    EXPECT_NE(RandomBytes(16), RandomBytes(16));
}

}  // namespace
}  // namespace engine::crypto

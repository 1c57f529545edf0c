/*
 * Pins down how DataFileCipher turns text and a 32-character key into Base64 text and back.
 * Encrypt draws a new vector on each call, while EncryptForBuild gives the same bytes for the same
 * input, and one Decrypt reads the output of both. Bad input is reported in two ways, by
 * tryDecrypt as false with a reason and by Decrypt as a CipherError, and the table of bad inputs
 * goes through both.
 */
#include <gtest/gtest.h>

#include "framework/records/DataFileCipher.h"

using fw::CipherError;
using fw::DataFileCipher;

namespace {
const std::string kKey = "0123456789abcdef0123456789ABCDEF";
const std::string kOtherKey = "ZYXWVUTSRQPONMLKJIHGFEDCBA987654";
}  // namespace

TEST(JsonCipher, RoundTripChineseTextWithFreshIv) {
    const std::string text = R"({"talk":"奴婢给小主请安，今日御花园的海棠开得正好。","fz":"臣妾"})";
    std::string a = DataFileCipher::Encrypt(text, kKey);
    std::string b = DataFileCipher::Encrypt(text, kKey);
    EXPECT_NE(a, b) << "each encryption draws a new IV";
    EXPECT_EQ(DataFileCipher::Decrypt(a, kKey), text);
    EXPECT_EQ(DataFileCipher::Decrypt(b, kKey), text);
}

TEST(JsonCipher, BuildFilesAreTheSameBytesForTheSameInput) {
    const std::string text = "{\"label_talk\":\"宫中夜话\"}";
    const std::string a = DataFileCipher::EncryptForBuild(text, kKey);
    EXPECT_EQ(DataFileCipher::EncryptForBuild(text, kKey), a);
    EXPECT_EQ(DataFileCipher::Decrypt(a, kKey), text);
    // Another text or another key gives another vector (the first 16 bytes).
    std::string bytesA, bytesB, bytesC;
    // The vectors are compared as decoded bytes because 16 bytes do not end on a Base64 character:
    // 128 bits fill 21 characters and part of the next.
    ASSERT_TRUE(DataFileCipher::base64Decode(a, bytesA));
    ASSERT_TRUE(DataFileCipher::base64Decode(DataFileCipher::EncryptForBuild(text + " ", kKey), bytesB));
    ASSERT_TRUE(DataFileCipher::base64Decode(DataFileCipher::EncryptForBuild(text, "ABCDEF0123456789abcdef0123456789"), bytesC));
    EXPECT_NE(bytesA.substr(0, 16), bytesB.substr(0, 16));
    EXPECT_NE(bytesA.substr(0, 16), bytesC.substr(0, 16));
}

TEST(JsonCipher, BuildKeyRoundTripAndLength) {
    EXPECT_EQ(DataFileCipher::buildKey().size(), 32u);
    // Neither call names a key, so this also shows that both fall back on the same one.
    EXPECT_EQ(DataFileCipher::Decrypt(DataFileCipher::Encrypt("宫")), "宫");
}

TEST(JsonCipher, LeadingByteOrderMarkIsDropped) {
    std::string c = DataFileCipher::Encrypt("\xEF\xBB\xBF{}", kKey);
    EXPECT_EQ(DataFileCipher::Decrypt(c, kKey), "{}");
}

TEST(JsonCipher, WrongKeyAndDamagedInputAreRefused) {
    const std::string text = "{\"TextString\":[{\"id\":1,\"zh\":\"金币不足\"}]}";
    std::string c = DataFileCipher::Encrypt(text, kKey);
    // Many wrong keys: the padding check or the UTF-8 check must catch every one of them.
    for (int i = 0; i < 200; ++i) {
        std::string k = kOtherKey;
        // A lowercase letter replaces one character of a key that has none, so every round tries a
        // different wrong key of valid length: i = 40 puts 'o' at position 8.
        k[static_cast<std::size_t>(i % 32)] = static_cast<char>('a' + i % 26);
        if (k == kKey) continue;
        std::string plain, err;
        EXPECT_FALSE(DataFileCipher::tryDecrypt(c, k, plain, err)) << i;
        EXPECT_FALSE(err.empty());
    }
    std::string damaged = c;
    // The swapped character still belongs to the Base64 alphabet, so the damage gets past decoding
    // and has to be caught in deciphering.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    struct Case { const char* name; std::string input; std::string key; };
    // The truncated case drops one whole group of four characters, so what is left is still
    // well-formed Base64 and only the deciphering can refuse it.
    const Case cases[] = {
        {"damaged", damaged, kKey},
        {"not base64", "###", kKey},
        {"empty", "", kKey},
        {"too short", DataFileCipher::base64Encode("short"), kKey},
        {"truncated", c.substr(0, c.size() - 4), kKey},
        {"short key", c, "short"},
    };
    for (const auto& tc : cases) {
        std::string plain, err;
        EXPECT_FALSE(DataFileCipher::tryDecrypt(tc.input, tc.key, plain, err)) << tc.name;
        EXPECT_FALSE(err.empty()) << tc.name;
        EXPECT_THROW(DataFileCipher::Decrypt(tc.input, tc.key), CipherError) << tc.name;
    }
}

TEST(JsonCipher, Base64IsStandardWithFill) {
    EXPECT_EQ(DataFileCipher::base64Encode("ab"), "YWI=");
    EXPECT_EQ(DataFileCipher::base64Encode("a"), "YQ==");
    std::string out;
    ASSERT_TRUE(DataFileCipher::base64Decode("YQ==\n", out));
    EXPECT_EQ(out, "a");
    // Fill is accepted only at the end, and the URL alphabet's '-' and '_' are refused, while the
    // line break above is ignored.
    EXPECT_FALSE(DataFileCipher::base64Decode("Y=Q=", out));
    EXPECT_FALSE(DataFileCipher::base64Decode("YQ-_", out));
}

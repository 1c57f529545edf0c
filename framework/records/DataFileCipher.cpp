/*
 * Turns text into Base64 of a 16-byte IV followed by AES-256-CBC data, and back. Encrypt draws a
 * random IV and EncryptForBuild derives one from the input; both then go through encryptWithIv.
 * tryDecrypt undoes the layers in reverse order, checking each, and Decrypt turns its failure into
 * a CipherError. The IV travels with the data, so a reader needs only the key.
 */
#include "framework/records/DataFileCipher.h"

#include <memory>
#include <vector>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/core/Utf8.h"

#ifndef PALACE_DATA_KEY
#error "PALACE_DATA_KEY must be given by the build"
#endif

namespace {

constexpr std::size_t kIvSize = 16;
constexpr std::size_t kKeySize = 32;

// Lets CtxPtr free the context on every way out, including the throws and early returns.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// OpenSSL gets only a pointer to the key and reads 32 bytes from it, so the length, counted in
// bytes, must be checked before any cipher call.
void checkKey(const std::string& key) {
    if (key.size() != kKeySize)
        throw fw::CipherError("data key must be 32 characters, got " + std::to_string(key.size()));
}

}  // namespace

namespace fw {

const std::string& DataFileCipher::buildKey() {
    static const std::string key = PALACE_DATA_KEY;
    return key;
}

std::string DataFileCipher::base64Encode(const std::string& bytes) {
    // Four characters for each three bytes begun: 16 bytes give 4 * (18 / 3) = 24. EVP_EncodeBlock
    // also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Skips blanks and line breaks, so wrapped text is accepted, and refuses other characters outside
// the Base64 alphabet. Empty text is refused as well.
bool DataFileCipher::base64Decode(const std::string& text, std::string& bytes) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=';
        if (!ok) return false;
        clean.push_back(c);
    }
    if (clean.empty() || clean.size() % 4 != 0) return false;
    // "=" may only close the text, at most twice.
    std::size_t firstPad = clean.find('=');
    std::size_t pad = 0;
    if (firstPad != std::string::npos) {
        // For "QUI=" firstPad is 3 and pad is 1; the decoder reports 3 bytes, and taking off pad
        // leaves the 2 real ones, "AB".
        pad = clean.size() - firstPad;
        if (pad > 2) return false;
        for (std::size_t i = firstPad; i < clean.size(); ++i)
            if (clean[i] != '=') return false;
    }
    bytes.assign(3 * clean.size() / 4, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                            reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return false;
    // EVP_DecodeBlock counts the fill characters as data bytes.
    bytes.resize(static_cast<std::size_t>(n) - pad);
    return true;
}

std::string DataFileCipher::Encrypt(const std::string& plainText) { return Encrypt(plainText, buildKey()); }

std::string DataFileCipher::Encrypt(const std::string& plainText, const std::string& key) {
    checkKey(key);
    unsigned char iv[kIvSize];
    // A fresh IV for each call makes the same text encipher differently every time.
    if (RAND_bytes(iv, kIvSize) != 1) throw CipherError("no random bytes for the IV");
    return encryptWithIv(plainText, key, iv);
}

std::string DataFileCipher::EncryptForBuild(const std::string& plainText, const std::string& key) {
    checkKey(key);
    // The vector from the text and the key: the same file for the same input, different ones
    // for different texts, and nothing about the text readable from it without the key.
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int macLen = 0;
    // SHA-256 gives 32 bytes, of which encryptWithIv uses the first 16. The digest covers the text
    // before a byte order mark is dropped, so the same text with and without the mark gives
    // different files that decipher alike.
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(plainText.data()),
              plainText.size(), mac, &macLen) || macLen < kIvSize)
        throw CipherError("no digest for the IV");
    return encryptWithIv(plainText, key, mac);
}

std::string DataFileCipher::encryptWithIv(const std::string& plainText, const std::string& key, const unsigned char* iv) {
    std::string text = plainText;
    // Drops a leading UTF-8 byte order mark; tryDecrypt does the same after deciphering, so
    // callers get text without it.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);

    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                                   reinterpret_cast<const unsigned char*>(key.data()), iv) != 1)
        throw CipherError("cipher set-up failed");
    // Room for the IV, the text and up to one block of padding. Padding adds 1 to 16 bytes, so 16
    // bytes of text fill two blocks.
    std::vector<unsigned char> out(kIvSize + text.size() + kIvSize);
    std::copy(iv, iv + kIvSize, out.begin());
    int len1 = 0, len2 = 0;
    // Update writes the whole blocks and Final the padded last one right behind them. For 20 bytes
    // of text len1 and len2 are both 16, and the result is 48 bytes with the IV.
    if (EVP_EncryptUpdate(ctx.get(), out.data() + kIvSize, &len1,
                          reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + kIvSize + len1, &len2) != 1)
        throw CipherError("encipher failed");
    out.resize(kIvSize + static_cast<std::size_t>(len1 + len2));
    return base64Encode(std::string(out.begin(), out.end()));
}

// Reports failure through the return value and error instead of throwing. plain is assigned only
// on success, so a caller's earlier value survives a failure.
bool DataFileCipher::tryDecrypt(const std::string& cipherText, const std::string& key, std::string& plain, std::string& error) {
    if (key.size() != kKeySize) {
        error = "data key must be 32 characters, got " + std::to_string(key.size());
        return false;
    }
    std::string bytes;
    if (!base64Decode(cipherText, bytes)) {
        error = "the text is not valid Base64";
        return false;
    }
    // Even empty text enciphers to one full padding block, so the least is 32 bytes with the IV.
    // Beyond the IV only whole blocks are valid: 48 bytes pass, 40 do not.
    if (bytes.size() < 2 * kIvSize || (bytes.size() - kIvSize) % kIvSize != 0) {
        error = "the enciphered data has a wrong length (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    // The first 16 bytes of raw serve as the IV; the enciphered data starts right after them.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                                   reinterpret_cast<const unsigned char*>(key.data()), raw) != 1) {
        error = "cipher set-up failed";
        return false;
    }
    // One block larger than the enciphered part, which leaves the spare block DecryptUpdate may
    // need.
    std::string out(bytes.size(), '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int len1 = 0, len2 = 0;
    // Update holds back the last block until Final has checked its padding, so a failure there
    // means the output can't be used.
    if (EVP_DecryptUpdate(ctx.get(), o, &len1, raw + kIvSize, static_cast<int>(bytes.size() - kIvSize)) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), o + len1, &len2) != 1) {
        error = "wrong key or damaged data (bad padding)";
        return false;
    }
    // Cuts off the padding and the spare room: 32 enciphered bytes holding 20 of text give len1 16
    // and len2 4.
    out.resize(static_cast<std::size_t>(len1 + len2));
    // A wrong key that happens to leave valid padding still gives bytes that are not UTF-8.
    if (!eng::utf8::valid(out)) {
        error = "wrong key or damaged data (deciphered bytes are not UTF-8 text)";
        return false;
    }
    if (out.size() >= 3 && out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.erase(0, 3);
    plain = std::move(out);
    return true;
}

std::string DataFileCipher::Decrypt(const std::string& cipherText) { return Decrypt(cipherText, buildKey()); }

std::string DataFileCipher::Decrypt(const std::string& cipherText, const std::string& key) {
    std::string plain, error;
    // Wraps tryDecrypt for callers that prefer an exception, with the same message as its text.
    if (!tryDecrypt(cipherText, key, plain, error)) throw CipherError(error);
    return plain;
}

}  // namespace fw

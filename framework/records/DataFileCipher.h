#pragma once
// The data-file cipher: AES-256-CBC with PKCS#7 padding, a fresh 16-byte IV in front of the
// cipher text, the whole in standard Base64. The data files of the game are made with the same
// key the game is built with (the build setting PALACE_DATA_KEY); tools and tests may pass another.
#include <stdexcept>
#include <string>

namespace fw {

class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFileCipher {
public:
    // The key the game was built with (32 ASCII characters).
    static const std::string& buildKey();

    // Throws CipherError with a readable reason on a wrong key, damaged text or bad key length.
    static std::string Decrypt(const std::string& cipherText);
    static std::string Decrypt(const std::string& cipherText, const std::string& key);
    static std::string Encrypt(const std::string& plainText);
    static std::string Encrypt(const std::string& plainText, const std::string& key);
    // For the asset build: the initialisation vector is derived from the text and the key, so
    // two builds give the same bytes. Decrypt reads either kind.
    static std::string EncryptForBuild(const std::string& plainText, const std::string& key);

    // Same as Decrypt, without exceptions: false and a reason in `error` on failure.
    static bool tryDecrypt(const std::string& cipherText, const std::string& key, std::string& plain, std::string& error);

    // Standard Base64 with "=" fill; decode refuses anything that is not clean Base64
    // (line breaks and surrounding blanks are ignored).
    static std::string base64Encode(const std::string& bytes);
    static bool base64Decode(const std::string& text, std::string& bytes);

private:
    static std::string encryptWithIv(const std::string& plainText, const std::string& key, const unsigned char* iv);
};

}  // namespace fw

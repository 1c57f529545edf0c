// The data-file reader on any text, in both of the ways a file reaches it:
//  - raw: the text is the file as shipped (a wrapper holding the enciphered content), read with
//    the key the game is built with, as the game reads Main.json, TextString.json and House.json;
//  - enciphered: the text is the content itself, enciphered with a test key and wrapped as the
//    asset build does, then read back with that key. The cipher must never be what fails: the file
//    reads exactly when its content alone reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "framework/records/RecordFields.h"
#include "framework/records/DataFileCipher.h"
#include "game/mgr/DataMgr.h"

namespace {

const std::string kTestKey = "FuzzTestKeyOf32CharactersExactly";

std::string wrapped(const std::string& content) {
    nlohmann::json outer = {{"encrypted", fw::DataFileCipher::EncryptForBuild(content, kTestKey)}};
    return outer.dump();
}

template <class T>
void readBothWays(const std::string& text, const std::string& asFile) {
    std::string reason;
    T raw;
    DataMgr::parseDataFile(text, raw, reason, fw::DataFileCipher::buildKey());

    T viaCipher;
    reason.clear();
    const bool fileRead = DataMgr::parseDataFile(asFile, viaCipher, reason, kTestKey);
    T plain;
    rec::Notes notes;
    const bool contentReads = rec::readText(text, plain, notes);
    if (fileRead != contentReads) std::abort();
    if (fileRead && rec::writeText(viaCipher) != rec::writeText(plain)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string asFile = wrapped(text);
    readBothWays<GameData>(text, asFile);
    readBothWays<TextStringData>(text, asFile);
    readBothWays<MapTaskGameData>(text, asFile);
    eng::Log::clear();
    return 0;
}

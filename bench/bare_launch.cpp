// The bare work of a launch as a process of its own, the floor the boot benchmark compares the
// game's second launch with: read, decipher and parse the three data files, open the settings
// store and parse the four records, and decode once each picture the home page shows (the list
// in bench/home-pictures.txt). Usage: bare_launch BUILD_DIR DATA_DIR PICTURE_LIST
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/prefs/SettingsStore.h"
#include "engine/render/PngIo.h"
#include "framework/records/RecordFields.h"
#include "framework/records/DataFileCipher.h"
#include "game/datas/CaseDataRunData.h"
#include "game/datas/LotteryDataRunData.h"
#include "game/datas/OnlineDataRunData.h"
#include "game/datas/UserRunData.h"
#include "game/mgr/DataMgr.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

template <class T>
bool parseRecord(const eng::SettingsStore& store, const char* key, T& out) {
    auto text = store.findString(key);
    if (!text) return true;  // never written yet
    rec::Notes notes;
    return rec::readText(*text, out, notes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: bare_launch BUILD_DIR DATA_DIR PICTURE_LIST\n";
        return 2;
    }
    const std::string assets = std::string(argv[1]) + "/assets/";
    const std::string bundles = assets + "Assets/Bundles/";
    const std::string& key = fw::DataFileCipher::buildKey();
    GameData g;
    TextStringData t;
    MapTaskGameData h;
    std::string why;
    if (!DataMgr::parseDataFile(readFile(bundles + "Jsons/Main.json"), g, why, key) ||
        !DataMgr::parseDataFile(readFile(bundles + "Jsons/TextString.json"), t, why, key) ||
        !DataMgr::parseDataFile(readFile(bundles + "Jsons/House.json"), h, why, key)) {
        std::cerr << "a data file did not load: " << why << "\n";
        return 1;
    }
    eng::SettingsStore store;
    UserRunData user;
    LotteryDataRunData lottery;
    OnlineDataRunData online;
    CaseDataRunData cases;
    if (!store.open(argv[2]) || !parseRecord(store, "UserData", user) || !parseRecord(store, "LotteryData", lottery) ||
        !parseRecord(store, "OnlineData", online) || !parseRecord(store, "CaseData", cases)) {
        std::cerr << "a record did not load\n";
        return 1;
    }
    std::ifstream list(argv[3]);
    int pictures = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.empty()) continue;
        const std::string bytes = readFile(assets + line);
        if (!eng::PngIo::decode(bytes.data(), bytes.size())) {
            std::cerr << "not a picture: " << line << "\n";
            return 1;
        }
        ++pictures;
    }
    return pictures > 0 ? 0 : 1;
}

// Data costs: deciphering and parsing the three built data files, saving a grown player
// record, and, for scale, the bare cost of `openssl enc -d` on the same bytes and of writing
// and syncing the same number of bytes to a file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/prefs/SettingsStore.h"
#include "framework/records/ILocalData.h"
#include "framework/records/CacheUtils.h"
#include "framework/records/DataFileCipher.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"

namespace {

std::string bundle(const std::string& rel) { return std::string(PALACE_BUILD_DIR) + "/assets/Assets/Bundles/" + rel; }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_DecipherAndParseDataFiles(benchmark::State& state) {
    const std::string main = readFile(bundle("Jsons/Main.json"));
    const std::string text = readFile(bundle("Jsons/TextString.json"));
    const std::string house = readFile(bundle("Jsons/House.json"));
    if (main.empty() || text.empty() || house.empty()) {
        state.SkipWithError("build the data files first (make palace_data)");
        return;
    }
    const std::string& key = fw::DataFileCipher::buildKey();
    for (auto _ : state) {
        GameData g;
        TextStringData t;
        MapTaskGameData h;
        std::string r;
        bool ok = DataMgr::parseDataFile(main, g, r, key) && DataMgr::parseDataFile(text, t, r, key) &&
                  DataMgr::parseDataFile(house, h, r, key);
        if (!ok) state.SkipWithError(r.c_str());
        benchmark::DoNotOptimize(g);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (main.size() + text.size() + house.size())));
}
BENCHMARK(BM_DecipherAndParseDataFiles)->Unit(benchmark::kMillisecond);

// For comparison: the openssl command deciphering the same bytes (process start included).
void BM_OpensslEncDecipherSameBytes(benchmark::State& state) {
    const std::string outer = readFile(bundle("Jsons/Main.json"));
    if (outer.empty()) { state.SkipWithError("build the data files first"); return; }
    auto j = rec::Json::parse(outer);
    std::string raw;
    fw::DataFileCipher::base64Decode(j["encrypted"].get<std::string>(), raw);
    const auto dir = std::filesystem::temp_directory_path() / "palace-bench";
    std::filesystem::create_directories(dir);
    const auto iv = raw.substr(0, 16), body = raw.substr(16);
    std::ofstream((dir / "main.bin").string(), std::ios::binary) << body;
    auto hex = [](const std::string& s) {
        std::string h;
        char b[3];
        for (unsigned char c : s) { std::snprintf(b, sizeof b, "%02x", c); h += b; }
        return h;
    };
    const std::string cmd = "openssl enc -d -aes-256-cbc -K " + hex(fw::DataFileCipher::buildKey()) + " -iv " + hex(iv) +
                            " -in " + (dir / "main.bin").string() + " -out " + (dir / "main.out").string();
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) { state.SkipWithError("openssl failed"); break; }
        benchmark::DoNotOptimize(readFile((dir / "main.out").string()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpensslEncDecipherSameBytes)->Unit(benchmark::kMillisecond);

UserRunData grownRecord(int lines) {
    UserRunData d;
    RoleData r;
    r.RoleId = 1;
    TalkListData t;
    for (int i = 0; i < lines; ++i) t.TalkRecord.push_back(TalkRecordData{i % 40, i % 3, "12:34", "12:35", 0, 0, false});
    r.TalkList.push_back(std::move(t));
    d.RoleList.push_back(std::move(r));
    return d;
}

// A player record in a store of its own, saved the way the game saves it.
class BenchUserRecord : public fw::ILocalData<UserRunData> {
public:
    std::string saveKey() const override { return "UserData"; }
    UserRunData CreateData() override { return grownRecord(5000); }
};

// One save of the player record with 5,000 delivered lines, through the settings store. The
// gold flips between 4 and 40 so that every save shifts the text after it by one byte, as a
// new line does in play: no save can be skipped for holding the bytes already stored.
void BM_SaveUserDataWith5000Lines(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "palace-bench-store";
    std::filesystem::remove_all(dir);
    eng::SettingsStore store;
    if (!store.open(dir.string())) { state.SkipWithError(store.lastError().c_str()); return; }
    fw::CacheUtils::setStore(&store);
    {
        BenchUserRecord record;
        UserRunData& d = record.GetData();
        for (auto _ : state) {
            d.gold = d.gold == 4 ? 40 : 4;
            if (!record.SaveData()) { state.SkipWithError("the save failed"); break; }
        }
        state.counters["bytes"] = static_cast<double>(rec::writeText(d).size());
    }
    fw::CacheUtils::setStore(nullptr);
    store.close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveUserDataWith5000Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

// The part of a save spent before the store: the record as JSON text.
void BM_UserDataTextWith5000Lines(benchmark::State& state) {
    const UserRunData d = grownRecord(5000);
    for (auto _ : state) benchmark::DoNotOptimize(rec::writeText(d));
}
BENCHMARK(BM_UserDataTextWith5000Lines)->Unit(benchmark::kMillisecond);

// The store alone: two alternating texts of the record written by key, no JSON work.
void BM_StoreWriteOf5000LineText(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "palace-bench-store-raw";
    std::filesystem::remove_all(dir);
    eng::SettingsStore store;
    if (!store.open(dir.string())) { state.SkipWithError(store.lastError().c_str()); return; }
    UserRunData d = grownRecord(5000);
    const std::string a = rec::writeText(d);
    d.gold = 4;
    const std::string b = rec::writeText(d);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        if (!store.setString("UserData", flip ? a : b)) { state.SkipWithError("the write failed"); break; }
    }
    state.counters["bytes"] = static_cast<double>(a.size());
    store.close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreWriteOf5000LineText)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: writing the same number of bytes to a plain file and syncing it.
void BM_WriteAndSyncSameBytes(benchmark::State& state) {
    const std::string text = rec::writeText(grownRecord(5000));
    const auto path = std::filesystem::temp_directory_path() / "palace-bench-sync.bin";
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("write failed");
        }
        if (fd >= 0) ::close(fd);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteAndSyncSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Decoding pictures as the asset store does (PngIo::decode, from the file's bytes in memory):
// the palace map, the largest picture the game ships, and each picture of the home page once
// (bench/home-pictures.txt), the bytes read beforehand.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/PngIo.h"

namespace {

const std::string kAssets = std::string(PALACE_BUILD_DIR) + "/assets/";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void decodeEach(benchmark::State& state, const std::vector<std::string>& files) {
    std::vector<std::string> bytes;
    for (const auto& f : files) bytes.push_back(readFile(kAssets + f));
    double pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const auto& b : bytes) {
            auto p = eng::PngIo::decode(b.data(), b.size());
            if (!p) return state.SkipWithError("a picture did not decode (are the assets built?)");
            pixels += static_cast<double>(p->width) * p->height;
            benchmark::DoNotOptimize(p->rgba.data());
        }
    }
    state.counters["pictures"] = static_cast<double>(files.size());
    state.counters["megapixels"] = pixels / 1e6;
}

void BM_DecodePalaceMap(benchmark::State& state) { decodeEach(state, {"Assets/Bundles/Furniture/hh_map.png"}); }
BENCHMARK(BM_DecodePalaceMap)->Unit(benchmark::kMillisecond);

void BM_DecodeHomePictures(benchmark::State& state) {
    std::vector<std::string> files;
    std::ifstream list(std::string(PALACE_SOURCE_DIR) + "/bench/home-pictures.txt");
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) files.push_back(line);
    decodeEach(state, files);
}
BENCHMARK(BM_DecodeHomePictures)->Unit(benchmark::kMillisecond);

}  // namespace

// palace-pack: makes and opens the game's enciphered data files.
//
//   palace-pack encrypt [--key K | --key-file F] [--schema Main|TextString|House] [-o OUT] [FILE]
//       FILE (or standard input) is the plain JSON content; writes {"encrypted": "..."}.
//   palace-pack decrypt [--key K | --key-file F] [-o OUT] [FILE]
//       FILE is a data file (or its bare Base64 text); writes the plain JSON content.
//   palace-pack texts --zh SOURCE --zht CONVERTED [-o OUT]
//       Builds the text table with both scripts: SOURCE is the Simplified table (an entry may give
//       its Traditional text by hand in "fz"), CONVERTED the same file after OpenCC.
//
// Without --key or --key-file the key is the one this tool was built with (the game's), so the
// build never needs the key on a command line. Exit status: 0 done, 1 refused input (wrong key, damaged file, bad
// content), 2 wrong usage.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"
#include "engine/core/Utf8.h"
#include "framework/records/RecordFields.h"
#include "framework/records/DataFileCipher.h"
#include "game/excel/GameData.h"
#include "game/excel/IJsonData.h"
#include "game/excel/MapTaskGameData.h"
#include "game/excel/TextStringData.h"

namespace {

struct Failure {
    int status;
    std::string message;
};

[[noreturn]] void fail(int status, const std::string& message) { throw Failure{status, message}; }

constexpr const char* kUsage =
    "usage: palace-pack encrypt|decrypt [--key K | --key-file F] [--schema NAME] [-o OUT] [FILE]\n"
    "       palace-pack texts --zh SOURCE --zht CONVERTED [-o OUT]\n";

void usage() { std::cerr << kUsage; }

std::string readAll(const std::string& path) {
    if (path.empty() || path == "-") {
        std::ostringstream ss;
        ss << std::cin.rdbuf();
        return ss.str();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(1, path + ": cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes beside the target and renames, so a failed run never leaves half a file behind.
void writeAll(const std::string& path, const std::string& text) {
    if (path.empty() || path == "-") {
        std::cout << text;
        return;
    }
    std::string tmp = path + ".tmp";
    // The asset folder may have been cleaned away since the build was set up.
    std::error_code ec;
    if (const auto parent = std::filesystem::path(path).parent_path(); !parent.empty()) std::filesystem::create_directories(parent, ec);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out || !(out << text) || !out.flush()) fail(1, path + ": cannot be written");
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) fail(1, path + ": cannot be written");
}

std::string trimKeyLine(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

template <class T>
void checkRecord(const std::string& text, const std::string& what) {
    T rec;
    rec::Notes notes;
    std::string err;
    if (!rec::readText(text, rec, notes, &err)) fail(1, what + ": " + err);
    if (!notes.empty()) {
        std::string all;
        for (const auto& n : notes) all += "\n  " + n;
        fail(1, what + ": content does not match its schema:" + all);
    }
}

int run(int argc, char** argv) {
    std::optional<std::string> key;
    std::string out, file, schema, zh, zht;
    using eng::keepIn;
    const std::vector<eng::CommandOption> options = {
        {"--key", "", "K", "the key (default: the one this tool was built with)",
         keepIn(key)},
        {"--key-file", "", "F", "the key, on the first line of a file",
         [&key](const std::string& v) { key = trimKeyLine(readAll(v)); return std::string(); }},
        {"--schema", "", "NAME", "encrypt: check the content as Main, TextString or House first", keepIn(schema)},
        {"-o", "--out", "OUT", "the file written (default: standard output)", keepIn(out)},
        {"--zh", "", "SOURCE", "texts: the Simplified text table", keepIn(zh)},
        {"--zht", "", "CONVERTED", "texts: the same table after OpenCC", keepIn(zht)},
    };
    const std::string cmd = argc >= 2 ? argv[1] : "";
    if (cmd.empty()) { usage(); return 2; }
    auto oneFile = [&file](const std::string& word) {
        if (!file.empty()) return std::string("only one input file");
        file = word;
        return std::string();
    };
    const int first = cmd == "--help" || cmd == "-h" ? 1 : 2;
    if (const auto status = eng::readToolCommandLine("palace-pack", kUsage, argc, argv, first, options, oneFile)) return *status;
    if (!key) key = fw::DataFileCipher::buildKey();
    const std::string name = file.empty() ? "standard input" : file;

    if (cmd == "encrypt") {
        std::string text = readAll(file);
        if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
        if (!eng::utf8::valid(text)) fail(1, name + ": not UTF-8 text");
        std::string tooDeep;
        if (!eng::jsonDepthWithin(text, eng::kMaxJsonDepth, &tooDeep)) fail(1, name + ": " + tooDeep);
        if (rec::Json::parse(text, nullptr, false).is_discarded()) fail(1, name + ": not valid JSON");
        if (schema == "Main") checkRecord<GameData>(text, name);
        else if (schema == "TextString") checkRecord<TextStringData>(text, name);
        else if (schema == "House") checkRecord<MapTaskGameData>(text, name);
        else if (!schema.empty()) fail(2, "unknown schema " + schema + " (Main, TextString or House)");
        // Stored compact: the game parses the whole file once at start.
        std::string compact = rec::Json::parse(text).dump();
        IJsonData outer;
        try {
            outer.encrypted = fw::DataFileCipher::EncryptForBuild(compact, *key);
        } catch (const fw::CipherError& e) {
            fail(1, e.what());
        }
        writeAll(out, rec::writeText(outer) + "\n");
        return 0;
    }
    if (cmd == "decrypt") {
        std::string text = readAll(file);
        std::string cipher = text;
        rec::Json j = eng::jsonDepthWithin(text) ? rec::Json::parse(text, nullptr, false) : rec::Json();
        if (!j.is_discarded() && j.is_object()) {
            if (!j.contains("encrypted") || !j["encrypted"].is_string()) fail(1, name + ": no \"encrypted\" member");
            cipher = j["encrypted"].get<std::string>();
        }
        std::string plain, err;
        if (!fw::DataFileCipher::tryDecrypt(cipher, *key, plain, err)) fail(1, name + ": " + err);
        writeAll(out, plain.empty() || plain.back() == '\n' ? plain : plain + "\n");
        return 0;
    }
    if (cmd == "texts") {
        if (zh.empty() || zht.empty()) { usage(); fail(2, "texts needs --zh and --zht"); }
        TextStringData src, conv;
        rec::Notes notes;
        std::string err;
        if (!rec::readText(readAll(zh), src, notes, &err)) fail(1, zh + ": " + err);
        if (!rec::readText(readAll(zht), conv, notes, &err)) fail(1, zht + ": " + err);
        if (!notes.empty()) fail(1, zh + ": " + notes.front());
        if (src.TextString.size() != conv.TextString.size()) fail(1, zht + ": does not hold the same texts as " + zh);
        for (std::size_t i = 0; i < src.TextString.size(); ++i) {
            auto& t = src.TextString[i];
            if (t.id < 1 || (i > 0 && t.id <= src.TextString[i - 1].id))
                fail(1, zh + ": entry " + std::to_string(i) + " has id " + std::to_string(t.id) +
                            ", expected one above " + std::to_string(i > 0 ? src.TextString[i - 1].id : 0) + " (ids go up, gaps allowed)");
            if (conv.TextString[i].id != t.id) fail(1, zht + ": ids differ from " + zh + " at entry " + std::to_string(i));
            if (t.fz.empty()) t.fz = conv.TextString[i].zh;  // a hand-given Traditional text wins
        }
        writeAll(out, rec::writeText(src, 1) + "\n");
        return 0;
    }
    usage();
    fail(2, "unknown command " + cmd + " (encrypt, decrypt or texts)");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const Failure& f) {
        std::cerr << "palace-pack: " << f.message << "\n";
        return f.status;
    }
}

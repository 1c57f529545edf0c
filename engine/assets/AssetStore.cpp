/*
 * Turns asset addresses into decoded assets, asynchronously. load() checks the address and queues
 * a job, work() reads and decodes it on the worker thread (or on the main loop without threads),
 * and deliver() hands the result to its callback on a later frame. _pending and _loaded belong to
 * the main thread; _mutex guards the queue, the finished results and the progress fields that both
 * sides touch. Callbacks run with no lock held, so they may call load() or release(). Nothing
 * arrives until deliver() runs, whether hooked in by install() or called directly.
 */
#include "engine/core/JsonDepth.h"
#include "engine/assets/AssetStore.h"

#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <set>
#include <sstream>

#include <SDL2/SDL_thread.h>

#include "engine/assets/Props.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Threads.h"
#include "engine/core/Time.h"
#include "engine/render/PngIo.h"

namespace eng {
namespace {

bool readFile(const std::string& file, std::string& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "file not found";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // Checks the input stream, not ss: copying an empty file sets the fail bit on ss, yet an empty
    // file is a valid read that gives an empty string.
    if (in.bad()) {
        error = "read error";
        return false;
    }
    out = ss.str();
    return true;
}

// The folder part of an address, with its trailing slash ("a/b/c.json" -> "a/b/").
std::string folderOf(const std::string& address) {
    const size_t slash = address.find_last_of('/');
    return slash == std::string::npos ? std::string() : address.substr(0, slash + 1);
}

// Every decoded picture alive, by file: each is counted when decoded and uncounted when its last
// holder lets go. Never destroyed: a picture may be let go while the process exits.
std::mutex& liveMutex() {
    static auto* m = new std::mutex;
    return *m;
}
// Touch the set only while holding liveMutex(); pictures are decoded and freed on different
// threads.
std::multiset<std::string>& live() {
    static auto* s = new std::multiset<std::string>;
    return *s;
}

// Wraps the pixels in a shared_ptr whose deleter removes the entry added here, so the count
// follows the last holder on whichever thread that is.
std::shared_ptr<Pixels> tracked(Pixels&& pixels, const std::string& file) {
    {
        std::lock_guard<std::mutex> lock(liveMutex());
        live().insert(file);
    }
    return std::shared_ptr<Pixels>(new Pixels(std::move(pixels)), [file](Pixels* p) {
        {
            std::lock_guard<std::mutex> lock(liveMutex());
            // Erases through an iterator to remove one entry; erasing by value would drop every
            // entry of that file, including pictures decoded by another store.
            live().erase(live().find(file));
        }
        delete p;
    });
}

}  // namespace

std::vector<std::string> AssetStore::livePictures() {
    std::lock_guard<std::mutex> lock(liveMutex());
    return {live().begin(), live().end()};
}

// The worker starts in the body, not the initializer list: _decoded and _decodedPictures are
// declared after _worker and must exist before workerLoop() can use them.
AssetStore::AssetStore(std::string root) : _root(std::move(root)) {
#ifdef __GLIBC__
    // Decoded pictures are large and come and go with the screens. With a fixed threshold each
    // one gets a mapping of its own, handed back to the system when it is freed; by default glibc
    // raises the threshold after the first large free and keeps later pictures in its heap,
    // where their memory stays resident after the screen that showed them has closed.
    static const bool fixed = mallopt(M_MMAP_THRESHOLD, 128 * 1024) != 0;
    (void)fixed;
#endif
    // Without threads (the browser) the queue is worked through on the main loop instead.
    if (platform::canStartThreads()) _worker = std::thread([this] { workerLoop(); });
}

// Unhooks deliver() first, then stops the worker and joins it before the members it uses are
// destroyed. A job already running is finished; queued ones are dropped and their callbacks never
// run.
AssetStore::~AssetStore() {
    if (_systemId) Engine::removeSystem(_systemId);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Set under the mutex so that the worker cannot test its wait condition, miss the change
        // and then sleep through the notify.
        _quit = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
}

AssetStore& AssetStore::get() {
    // Never destroyed: its destructor would unhook from a frame loop that may already be gone
    // at exit. The worker sleeps on its queue until the process ends.
    static AssetStore* store = new AssetStore();
    return *store;
}

// Affects later requests only, since a queued job carries its own root and file. Assets already in
// _loaded are still served by address, whatever the root.
void AssetStore::setRoot(std::string root) { _root = std::move(root); }

void AssetStore::install() {
    if (!_systemId) _systemId = Engine::addSystem(Phase::Assets, [this] { deliver(); });
}

// The type is part of the key, so one address loaded as text and as an image gives two entries,
// e.g. "0:a.png" and "1:a.png".
std::string AssetStore::key(const std::string& address, AssetType type) {
    return std::to_string(static_cast<int>(type)) + ":" + address;
}

std::string AssetStore::printable(const std::string& address) {
    std::string out;
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, pass through instead of
    // comparing as negative. A newline (0x0A) becomes \x0a.
    for (unsigned char c : address) {
        if (c < 0x20 || c == 0x7F) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Normalizes the address as text, without looking at the disk. With root "r", "a/./b/../c.png"
// gives "r/a/c.png", while "a/../../c.png" is refused at the second "..", when no part is left to
// remove.
std::optional<std::string> AssetStore::resolve(const std::string& root, const std::string& address, std::string& why) {
    if (address.empty()) { why = "empty address"; return std::nullopt; }
    if (address.find('\0') != std::string::npos) { why = "contains a NUL character"; return std::nullopt; }
    if (address.find('\\') != std::string::npos) { why = "contains a backslash"; return std::nullopt; }
    if (address.front() == '/') { why = "absolute path"; return std::nullopt; }
    std::vector<std::string> parts;
    size_t start = 0;
    // The <= lets a trailing slash yield one last empty segment, which is skipped; after the final
    // segment start is size + 1 and the loop ends.
    while (start <= address.size()) {
        size_t slash = address.find('/', start);
        if (slash == std::string::npos) slash = address.size();
        const std::string seg = address.substr(start, slash - start);
        if (seg == "..") {
            if (parts.empty()) { why = "leaves the asset folder"; return std::nullopt; }
            parts.pop_back();
        } else if (!seg.empty() && seg != ".") {
            parts.push_back(seg);
        }
        start = slash + 1;
    }
    if (parts.empty()) { why = "names the asset folder itself"; return std::nullopt; }
    std::string file = root.empty() ? "." : root;
    for (const auto& p : parts) file += "/" + p;
    return file;
}

// Main thread only. Each path files the request in _pending before its result can appear in
// _finished, and none calls back from here, so callers may finish their own setup after the call.
void AssetStore::load(const std::string& address, AssetType type, Callback done, FailCallback failed) {
    Request r;
    r.id = _nextId++;
    r.address = address;
    r.type = type;
    r.frame = Time::frameCount;
    r.done = std::move(done);
    r.failed = std::move(failed);
    std::string why;
    if (auto file = resolve(_root, address, why)) {
        r.file = *file;
    } else {
        // Refused at once: nothing is read; the line is logged at delivery like any failure.
        Result res;
        res.id = r.id;
        res.error = why;
        // The request keeps an empty file, which is how deliver() recognizes a refusal. It never
        // enters _queue, so _doneUpTo does not account for it.
        _pending.emplace(r.id, std::move(r));
        std::lock_guard<std::mutex> lock(_mutex);
        _finished.emplace(res.id, std::move(res));
        return;
    }
    r.root = _root;
    // A cached asset still passes through the queue, which keeps it in order with other loads.
    // Holding the pointer here keeps it alive even if release() empties the table before delivery.
    if (auto it = _loaded.find(key(address, type)); it != _loaded.end()) r.cached = it->second.asset;
    // The worker gets a copy without the callbacks: those are touched on the main thread only.
    Request job;
    job.id = r.id;
    job.address = r.address;
    job.root = r.root;
    job.file = r.file;
    job.type = r.type;
    job.cached = r.cached;
    _pending.emplace(r.id, std::move(r));
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(std::move(job));
    }
    _wake.notify_one();
}

// The typed forms always pass a non-empty wrapper to load(), so an empty done has to be tested
// inside the wrapper.
void AssetStore::loadText(const std::string& address, std::function<void(const std::string&)> done, FailCallback failed) {
    load(address, AssetType::Text, [done = std::move(done)](const AssetPtr& a) { if (done) done(a->text); }, std::move(failed));
}
void AssetStore::loadSprite(const std::string& address, std::function<void(const SpritePtr&)> done, FailCallback failed) {
    load(address, AssetType::Image, [done = std::move(done)](const AssetPtr& a) { if (done) done(a->sprite); }, std::move(failed));
}
void AssetStore::loadClip(const std::string& address, std::function<void(const AudioClipPtr&)> done, FailCallback failed) {
    load(address, AssetType::Sound, [done = std::move(done)](const AssetPtr& a) { if (done) done(a->clip); }, std::move(failed));
}
void AssetStore::loadTemplate(const std::string& address, std::function<void(const std::shared_ptr<TemplateAsset>&)> done,
                              FailCallback failed) {
    load(address, AssetType::Template, [done = std::move(done)](const AssetPtr& a) { if (done) done(a->templ); }, std::move(failed));
}

// Drops one reference for each type loaded from the address. Holders of the shared pointer keep
// the asset; only the table entry goes.
void AssetStore::release(const std::string& address) {
    for (int t = 0; t <= static_cast<int>(AssetType::Skeleton); ++t) {
        auto it = _loaded.find(key(address, static_cast<AssetType>(t)));
        if (it != _loaded.end() && --it->second.refs <= 0) _loaded.erase(it);
    }
}

// True only after delivery; a request still pending does not count.
bool AssetStore::isLoaded(const std::string& address) const {
    for (int t = 0; t <= static_cast<int>(AssetType::Skeleton); ++t)
        if (_loaded.count(key(address, static_cast<AssetType>(t)))) return true;
    return false;
}

// Waits for reading and decoding only; callbacks still need a deliver() on a later frame. Testing
// both the queue and _busy covers the job that has left the queue but is still being worked on.
void AssetStore::waitIdle() {
    workQueueHere();
    std::unique_lock<std::mutex> lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
}

// Collects the due results under the lock, then handles them after releasing it, because a
// callback that calls load() locks _mutex again and would deadlock.
void AssetStore::deliver() {
    workQueueHere();
    const std::int64_t frame = Time::frameCount;
    std::vector<Result> ready;
    {
        std::unique_lock<std::mutex> lock(_mutex);
        if (_waitEachFrame) {
            std::uint64_t need = 0;
            for (const auto& [id, req] : _pending)
                if (req.frame < frame && !req.file.empty()) need = id;
            _idle.wait(lock, [&] { return _doneUpTo >= need; });
        }
        // The map is ordered by id, which gives request order. A load made in frame 10 stays here
        // until frame 11 even if its result is already done.
        for (auto it = _finished.begin(); it != _finished.end();) {
            auto p = _pending.find(it->first);
            if (p != _pending.end() && p->second.frame < frame) {
                ready.push_back(std::move(it->second));
                it = _finished.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (Result& res : ready) {
        auto p = _pending.find(res.id);
        // Taken out of _pending before any callback runs, so callbacks can add requests and
        // pendingCount() no longer includes this one.
        Request req = std::move(p->second);
        _pending.erase(p);
        std::shared_ptr<Asset> fresh = res.asset;
        // Sound bytes become a clip here, on the main thread. A cached sound has no fresh asset
        // and skips this, and a null clip drops the asset so that it never enters the table.
        if (res.error.empty() && fresh && req.type == AssetType::Sound) {
            fresh->clip = AudioBackend::current().decode(AudioClip::nameFromPath(req.address), res.soundBytes, res.error);
            if (!fresh->clip) fresh.reset();
        }
        if (!res.error.empty()) {
            const bool refused = req.file.empty();
            const std::string line = (refused ? "Refused asset address outside the asset folder: " : "Failed to load asset at path: ") +
                                     printable(req.address) + " (" + res.error + ")";
            if (req.failed) {
                // Worded apart from the caller's error line, so searches for that line find one.
                Log::debug("Asset store: " + printable(req.address) + " not loaded (" + res.error + ")");
                req.failed(req.address);
            } else {
                Log::error(line);
            }
            continue;
        }
        // A template or skeleton with missing pictures still counts as loaded, so these lines are
        // logged and delivery goes on.
        for (const auto& line : res.problems) Log::error(line);
        AssetPtr asset = req.cached ? req.cached : AssetPtr(fresh);
        if (!asset) continue;
        // Every successful delivery adds one reference, so each load needs its own release(). The
        // entry is created anew if the asset was released while this request waited.
        Loaded& l = _loaded[key(req.address, req.type)];
        if (!l.asset) l.asset = asset;
        ++l.refs;
        if (req.done) req.done(asset);
    }
}

// Does nothing when a worker exists, so waitIdle() and deliver() can call it unconditionally.
// Otherwise it empties the queue on the calling thread, with the lock released during work().
void AssetStore::workQueueHere() {
    if (_worker.joinable()) return;
    for (;;) {
        Request r;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_queue.empty()) return;
            r = std::move(_queue.front());
            _queue.pop_front();
        }
        Result res = work(r);
        std::lock_guard<std::mutex> lock(_mutex);
        _finished.emplace(res.id, std::move(res));
        // Jobs leave the queue in id order, so the last id finished is also the highest.
        _doneUpTo = r.id;
    }
}

// Takes one job at a time and holds the lock only to fetch it and to publish its result, so load()
// is not held up by disk reads or decoding.
void AssetStore::workerLoop() {
    for (;;) {
        Request r;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _quit || !_queue.empty(); });
            // Tested before the queue is read, so shutdown does not wait for the remaining jobs.
            if (_quit) break;
            r = std::move(_queue.front());
            _queue.pop_front();
            // Set under the same lock as the pop; otherwise waitIdle() could see an empty queue
            // and an idle worker while this job is in hand.
            _busy = true;
        }
        Result res = work(r);
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _finished.emplace(res.id, std::move(res));
            _doneUpTo = r.id;
            _busy = false;
        }
        _idle.notify_all();
    }
    // SDL keeps error texts per thread; a thread it did not start must hand them back itself.
    SDL_TLSCleanup();
}

// Returns a new Sprite each time, with its own address and border, over pixels shared by file.
// Runs only inside work(), which is why _decoded needs no lock.
SpritePtr AssetStore::decodeImage(const std::string& file, const std::string& spriteAddress, std::string& error) {
    // The weak pointer lets the pixels go with their last sprite; after that, or after a failed
    // read, it is empty and the file is decoded again.
    std::shared_ptr<Pixels> px = _decoded[file].lock();
    if (!px) {
        std::string bytes;
        if (!readFile(file, bytes, error)) return nullptr;
        auto decoded = PngIo::decode(bytes.data(), bytes.size(), &error);
        if (!decoded) {
            error = "not a picture: " + error;
            return nullptr;
        }
        px = tracked(std::move(*decoded), file);
        _decoded[file] = px;
        ++_decodedPictures;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->address = spriteAddress;
    sprite->pixels = std::move(px);
    // Optional nine-slice border beside the picture: "<file>.meta.json" {"border": [l, b, r, t]}.
    std::string meta, ignored;
    if (readFile(file + ".meta.json", meta, ignored)) {
        // With exceptions off, malformed JSON gives a discarded value, which fails is_object() and
        // leaves the border at its defaults.
        Json j = Json::parse(meta, nullptr, false);
        if (j.is_object() && j.contains("border") && j["border"].is_array() && j["border"].size() == 4) {
            const Json& b = j["border"];
            const auto l = Props::realNumber(b[0]), bottom = Props::realNumber(b[1]), r = Props::realNumber(b[2]),
                       t = Props::realNumber(b[3]);
            // All four or none: a partly applied border would mix file values with defaults. [4,
            // 8, 5, 12] means left 4, bottom 8, right 5, top 12.
            if (l && bottom && r && t) {
                sprite->borderLeft = *l;
                sprite->borderBottom = *bottom;
                sprite->borderRight = *r;
                sprite->borderTop = *t;
            } else {
                Log::warning("Sprite border of " + file + ".meta.json: expected four numbers of at most 3.4e38; none kept");
            }
        }
    }
    return sprite;
}

// Runs without the lock and uses only the request and worker-side state. Every early return after
// the cached case leaves res.asset null with the reason in res.error.
AssetStore::Result AssetStore::work(const Request& r) {
    Result res;
    res.id = r.id;
    if (r.cached) return res;  // delivered from the store's table
    auto asset = std::make_shared<Asset>();
    asset->address = r.address;
    asset->type = r.type;
    switch (r.type) {
        case AssetType::Text:
            if (!readFile(r.file, asset->text, res.error)) return res;
            break;
        case AssetType::Sound:
            if (!readFile(r.file, res.soundBytes, res.error)) return res;
            break;
        case AssetType::Image:
            asset->sprite = decodeImage(r.file, r.address, res.error);
            if (!asset->sprite) return res;
            break;
        case AssetType::Template:
        case AssetType::Skeleton: {
            std::string text;
            if (!readFile(r.file, text, res.error)) return res;
            // Checked on the raw text before parsing, so a file nested deeper than kMaxJsonDepth
            // is never built into a Json tree.
            if (!jsonDepthWithin(text, kMaxJsonDepth, &res.error)) return res;
            Json j = Json::parse(text, nullptr, false);
            if (j.is_discarded() || !j.is_object()) {
                res.error = "not a JSON object";
                return res;
            }
            // Pictures are loaded here too, so the asset is complete when it arrives; a missing
            // picture is named in one line and the rest still loads.
            auto picture = [&](const std::string& address) -> SpritePtr {
                std::string why;
                // Uses the root copied into the request, because _root may be changed on the main
                // thread meanwhile.
                auto file = resolve(r.root, address, why);
                SpritePtr s = file ? decodeImage(*file, address, why) : nullptr;
                if (!s) res.problems.push_back("Failed to load asset at path: " + printable(address) + " (" + why +
                                               ", named by " + printable(r.address) + ")");
                return s;
            };
            if (r.type == AssetType::Template) {
                std::vector<std::string> names;
                TemplateLoader::collectSprites(j, names);
                std::map<std::string, SpritePtr> sprites;
                // A picture that fails still gets an entry, holding null. Names must be collected
                // before j is moved into the asset below.
                for (const auto& name : names) sprites[name] = picture(kBundlePath + name);
                asset->templ = std::make_shared<TemplateAsset>(TemplateAsset{r.address, std::move(j), std::move(sprites)});
            } else {
                std::string why;
                auto data = SkeletonData::parse(j, why);
                if (!data) {
                    res.error = "not a skeleton: " + why;
                    return res;
                }
                // For "Assets/Bundles/Role/a.json" a path "img/b.png" becomes
                // "Assets/Bundles/Role/img/b.png", which picture() then resolves against the asset
                // root.
                const std::string folder = folderOf(r.address);
                data->resolveImages([&](const std::string& path) { return picture(folder + path); });
                asset->skeleton = std::make_shared<SkeletonAsset>(SkeletonAsset{r.address, std::move(j), std::move(data)});
            }
            break;
        }
    }
    res.asset = std::move(asset);
    return res;
}

}  // namespace eng

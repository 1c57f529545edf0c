#pragma once
// The asset store: asynchronous loads by address from the asset folder. An address is
// "Assets/Bundles/" + group + path (e.g. "Assets/Bundles/Images/Role/1.png") and names the file
// <root>/<address>. Files are read and decoded on one worker thread; results are handed to their
// callbacks on the main loop in Phase::Assets, always on a later frame than the request and, for
// results ready in the same frame, in request order. A missing or undecodable asset logs one
// error line and its callback never runs; an address that would leave the asset folder is
// refused the same way. Loaded assets are kept (shared) until released.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Props.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

enum class AssetType { Text, Image, Sound, Template, Skeleton };

// A template: its parsed JSON and every sprite it names, by address below "Assets/Bundles/".
struct TemplateAsset {
    std::string address;
    Json json;
    std::map<std::string, SpritePtr> sprites;
};

// A skeleton file: the checked skeleton with its pictures set (each path in the file is
// relative to the skeleton file's folder), and the parsed JSON.
struct SkeletonAsset {
    std::string address;
    Json json;
    std::shared_ptr<SkeletonData> data;
};

struct Asset {
    std::string address;
    AssetType type = AssetType::Text;
    std::string text;                         // Text: the file's bytes
    SpritePtr sprite;                         // Image
    AudioClipPtr clip;                        // Sound
    std::shared_ptr<TemplateAsset> templ;     // Template
    std::shared_ptr<SkeletonAsset> skeleton;  // Skeleton
};
using AssetPtr = std::shared_ptr<const Asset>;

class AssetStore {
public:
    static constexpr const char* kBundlePath = "Assets/Bundles/";
    using Callback = std::function<void(const AssetPtr&)>;
    // Told (on a later frame, like a result) when a load failed. A caller that passes one reports
    // the failure itself, so that each failure is one error line: the store then writes its
    // reason as a debug line only. Without one, the store logs the error line.
    using FailCallback = std::function<void(const std::string& address)>;

    explicit AssetStore(std::string root = "build/assets");
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // The game's store; the app sets its root from --assets and installs it.
    static AssetStore& get();

    void setRoot(std::string root);
    const std::string& root() const { return _root; }

    void load(const std::string& address, AssetType type, Callback done, FailCallback failed = {});
    // Typed forms of load().
    void loadText(const std::string& address, std::function<void(const std::string&)> done, FailCallback failed = {});
    void loadSprite(const std::string& address, std::function<void(const SpritePtr&)> done, FailCallback failed = {});
    void loadClip(const std::string& address, std::function<void(const AudioClipPtr&)> done, FailCallback failed = {});
    void loadTemplate(const std::string& address, std::function<void(const std::shared_ptr<TemplateAsset>&)> done,
                      FailCallback failed = {});

    // Drops one reference the store holds for the address (every type loaded from it); when
    // none is left the store forgets the asset and the next load reads the file again.
    void release(const std::string& address);
    void release(const AssetPtr& asset) { if (asset) release(asset->address); }
    bool isLoaded(const std::string& address) const;
    int loadedCount() const { return static_cast<int>(_loaded.size()); }

    // Requests whose callback (or failure) has not been handed out yet.
    int pendingCount() const { return static_cast<int>(_pending.size()); }
    // Blocks until the worker has finished every request made so far (tests, headless settle).
    void waitIdle();
    // Headless runs: each frame waits for the requests of earlier frames, so every load arrives
    // exactly one frame after its request, whatever the disk and thread timing.
    void setWaitEachFrame(bool on) { _waitEachFrame = on; }

    // Hands finished loads to their callbacks; runs in Phase::Assets.
    void deliver();
    // Hooks deliver() into the frame loop (once); the destructor unhooks it.
    void install();

    // Pictures decoded from their files since the store was made. A picture still held anywhere
    // (a sprite of an image load, of a template or of a skeleton) is not decoded again.
    int decodedPictures() const { return _decodedPictures.load(); }

    // The files of the decoded pictures still in memory (held by a sprite anywhere: an image
    // load, a template, a skeleton, a view's own copy), in every store of the process, sorted.
    static std::vector<std::string> livePictures();

    // The file of an address below the root, or empty (with `why`) when it would leave the folder.
    static std::optional<std::string> resolve(const std::string& root, const std::string& address, std::string& why);
    // The address as safe log text (control characters escaped).
    static std::string printable(const std::string& address);

private:
    struct Request {
        std::uint64_t id = 0;
        std::string address;
        std::string root;  // the asset folder at the time of the request
        std::string file;  // empty when refused
        AssetType type = AssetType::Text;
        std::int64_t frame = 0;
        Callback done;
        FailCallback failed;
        AssetPtr cached;  // served from the store, still delivered on a later frame
    };
    struct Result {
        std::uint64_t id = 0;
        std::shared_ptr<Asset> asset;
        std::string soundBytes;  // Sound: decoded into a clip on the main thread
        std::string error;       // set when the load failed
        std::vector<std::string> problems;  // pictures of a template that did not load
    };
    struct Loaded {
        AssetPtr asset;
        int refs = 0;
    };

    void workerLoop();
    // Without a worker thread: works through the queued loads here, on the main loop.
    void workQueueHere();
    Result work(const Request& r);
    SpritePtr decodeImage(const std::string& file, const std::string& spriteAddress, std::string& error);
    static std::string key(const std::string& address, AssetType type);

    std::string _root;
    bool _waitEachFrame = false;
    int _systemId = 0;
    std::uint64_t _nextId = 1;
    std::map<std::uint64_t, Request> _pending;  // main thread only
    std::map<std::string, Loaded> _loaded;      // main thread only

    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::deque<Request> _queue;                 // guarded: waiting for the worker
    std::map<std::uint64_t, Result> _finished;  // guarded: done, not delivered
    std::uint64_t _doneUpTo = 0;                // guarded: highest id the worker finished
    bool _busy = false, _quit = false;          // guarded
    std::thread _worker;
    // Worker thread only: decoded pixels by file, shared while anything holds them.
    std::map<std::string, std::weak_ptr<Pixels>> _decoded;
    std::atomic<int> _decodedPictures{0};
};

}  // namespace eng

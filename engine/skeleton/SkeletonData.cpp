/*
 * Builds a skeleton of bones, slots and named animations from JSON, refusing the whole of it at
 * the first malformed value, and then holds the pictures it names. SkeletonData::parse reads
 * bones, then slots, then animations; that order matters because slots look up bones and timelines
 * look up both, turning names into indices. The Reader helpers and readKeys do the checking: on
 * failure they write a message into the caller's error string and return false, and parse returns
 * null. Picture paths met on the way gather in _imagePaths, which resolveImages later turns into
 * sprites in _images for image() to find.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// Small checked readers: each returns false and fills `error` when a value is malformed.
struct Reader {
    std::string& error;

    // Returns false in every case so that a check can report and leave in one statement. It
    // overwrites the message, so a caller must stop at the first failure for that one to be kept.
    bool fail(const std::string& where, const std::string& what) {
        error = where + ": " + what;
        return false;
    }
    // An absent key counts as success and leaves `out` alone, so a caller that needs the key has
    // to test for it first, as readKeys does with 'time'.
    bool number(const Json& obj, const char* key, float& out, const std::string& where) {
        if (!obj.contains(key)) return true;  // keeps the default
        const Json& v = obj[key];
        if (!v.is_number()) return fail(where, std::string("'") + key + "' must be a number");
        const double d = v.get<double>();
        // The range is checked while the value is still a double, because converting one outside
        // float's range is undefined. 1e39, for example, is finite as a double but too large for a
        // float.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            return fail(where, std::string("'") + key + "' must be a finite number of at most 3.4e38");
        out = static_cast<float>(d);
        return true;
    }
    bool vec2(const Json& obj, const char* key, Vec2& out, const std::string& where) {
        if (!obj.contains(key)) return true;
        const Json& v = obj[key];
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            return fail(where, std::string("'") + key + "' must be [x, y]");
        for (const Json& e : v)
            if (!std::isfinite(e.get<double>()) || std::fabs(e.get<double>()) > std::numeric_limits<float>::max())
                return fail(where, std::string("'") + key + "' must be [x, y] of at most 3.4e38");
        // Written only once both parts have passed, so a refused pair leaves the default
        // untouched.
        out = {v[0].get<float>(), v[1].get<float>()};
        return true;
    }
    // A null value is treated like a missing key: an error when required, otherwise success with
    // `out` unchanged. An empty string does pass as present, so callers that need a real name test
    // for that themselves.
    bool text(const Json& obj, const char* key, std::string& out, const std::string& where, bool required) {
        if (!obj.contains(key) || obj[key].is_null()) {
            if (required) return fail(where, std::string("'") + key + "' is missing");
            return true;
        }
        if (!obj[key].is_string()) return fail(where, std::string("'") + key + "' must be a string");
        out = obj[key].get<std::string>();
        return true;
    }
    bool color(const Json& obj, const char* key, Color& out, const std::string& where) {
        if (!obj.contains(key)) return true;
        if (!Props::parseColor(obj[key], out))
            return fail(where, std::string("'") + key + "' must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
        return true;
    }
    bool curve(const Json& key, KeyCurve& out, const std::string& where) {
        // Stands when the key has no "curve", so `out` is set on every successful read, unlike in
        // the other readers.
        std::string name = "linear";
        if (!text(key, "curve", name, where, false)) return false;
        if (name == "linear") out = KeyCurve::Linear;
        else if (name == "stepped") out = KeyCurve::Stepped;
        else if (name == "smooth") out = KeyCurve::Smooth;
        else return fail(where, "unknown curve '" + name + "' (linear, stepped or smooth)");
        return true;
    }
    // A picture path stays inside the skeleton's folder: relative, no "..", no drive or root.
    bool imagePath(const std::string& path, const std::string& where) {
        // An empty path means no picture, which is valid for a slot and for an attachment key.
        if (path.empty()) return true;
        if (path.front() == '/' || path.find('\\') != std::string::npos || path.find(':') != std::string::npos)
            return fail(where, "image '" + path + "' must be a path relative to the skeleton file");
        size_t start = 0;
        // Compares whole segments between slashes, so "a/../b" is refused at its second segment
        // while "a/..b" passes. The bound includes path.size() so that the empty segment after a
        // trailing slash is still a legal start for compare; backslashes were refused above, which
        // leaves '/' as the only separator.
        while (start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            if (path.compare(start, end - start, "..") == 0)
                return fail(where, "image '" + path + "' must not leave the skeleton's folder");
            start = end + 1;
        }
        return true;
    }
};

// Reads one timeline's keys into `out`, leaving the value of each to `readValue`, which must fill
// the error itself when it returns false. `lastTime` is only ever raised, so one variable passed
// through several timelines ends up with the latest key time among them. An empty array is
// accepted and adds nothing.
template <class T, class ReadValue>
bool readKeys(Reader& r, const Json& arr, std::vector<SkeletonKey<T>>& out, const std::string& where, ReadValue readValue,
              float& lastTime) {
    if (!arr.is_array()) return r.fail(where, "keys must be an array");
    // Lies below any time that gets past the negative check, so the first key always passes the
    // order check.
    float prev = -1;
    for (size_t i = 0; i < arr.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const Json& k = arr[i];
        if (!k.is_object()) return r.fail(at, "a key must be an object");
        SkeletonKey<T> key;
        if (!k.contains("time")) return r.fail(at, "'time' is missing");
        if (!r.number(k, "time", key.time, at)) return false;
        if (key.time < 0) return r.fail(at, "'time' must not be negative");
        // Equal times are allowed: 0, 0.5, 0.5 passes, while 0.5, 0.4 fails.
        if (key.time < prev) return r.fail(at, "keys must be in time order");
        if (!r.curve(k, key.curve, at)) return false;
        if (!readValue(k, key.value, at)) return false;
        prev = key.time;
        lastTime = std::max(lastTime, key.time);
        out.push_back(std::move(key));
    }
    return true;
}

}  // namespace

// Returns null with `error` filled, or the finished skeleton with `error` empty. Data is built in
// a local object, so a failure halfway drops it and no partly read skeleton gets out. No pictures
// are loaded here; their paths are only noted.
std::shared_ptr<SkeletonData> SkeletonData::parse(const Json& json, std::string& error) {
    error.clear();
    Reader r{error};
    // Reader::fail gives a bool, which doesn't fit this function's return type; this wrapper gives
    // the null pointer instead.
    auto bad = [&r](const std::string& where, const std::string& what) -> std::shared_ptr<SkeletonData> {
        r.fail(where, what);
        return nullptr;
    };
    auto data = std::make_shared<SkeletonData>();
    if (!json.is_object()) {
        return bad("skeleton", "the file must hold a JSON object");
    }

    // Bones, parents first.
    if (!json.contains("bones") || !json["bones"].is_array() || json["bones"].empty()) {
        return bad("bones", "a non-empty array of bones is required");
    }
    const Json& bones = json["bones"];
    for (size_t i = 0; i < bones.size(); ++i) {
        // Gains the bone's name once that is known, so later messages begin like "bones[2] 'arm':
        // ".
        std::string where = "bones[" + std::to_string(i) + "]";
        const Json& b = bones[i];
        if (!b.is_object()) return bad(where, "a bone must be an object");
        BoneData bone;
        if (!r.text(b, "name", bone.name, where, true)) return nullptr;
        if (bone.name.empty()) return bad(where, "'name' must not be empty");
        where += " '" + bone.name + "'";
        if (data->findBone(bone.name) >= 0) return bad(where, "a bone of that name already exists");
        std::string parent;
        if (!r.text(b, "parent", parent, where, false)) return nullptr;
        if (!parent.empty()) {
            // Only bones already stored can be found, so a parent's index is always lower than its
            // child's. A bone naming itself or a later bone gets -1 and is refused, which also
            // rules out cycles. With "root" first and "arm" second, arm's parent becomes 0.
            bone.parent = data->findBone(parent);
            if (bone.parent < 0) return bad(where, "parent '" + parent + "' must be a bone listed before it");
        }
        if (!r.number(b, "x", bone.x, where) || !r.number(b, "y", bone.y, where) ||
            !r.number(b, "rotation", bone.rotation, where) || !r.number(b, "scaleX", bone.scaleX, where) ||
            !r.number(b, "scaleY", bone.scaleY, where))
            return nullptr;
        data->_bones.push_back(std::move(bone));
    }

    // Slots, in draw order.
    if (json.contains("slots")) {
        const Json& slots = json["slots"];
        if (!slots.is_array()) return bad("slots", "must be an array");
        for (size_t i = 0; i < slots.size(); ++i) {
            std::string where = "slots[" + std::to_string(i) + "]";
            const Json& s = slots[i];
            if (!s.is_object()) return bad(where, "a slot must be an object");
            SlotData slot;
            if (!r.text(s, "name", slot.name, where, true)) return nullptr;
            if (slot.name.empty()) return bad(where, "'name' must not be empty");
            where += " '" + slot.name + "'";
            if (data->findSlot(slot.name) >= 0) return bad(where, "a slot of that name already exists");
            std::string bone;
            if (!r.text(s, "bone", bone, where, true)) return nullptr;
            // Bone names are never empty, so an empty "bone" finds nothing and is refused here as
            // well.
            slot.bone = data->findBone(bone);
            if (slot.bone < 0) return bad(where, "bone '" + bone + "' does not exist");
            if (!r.text(s, "image", slot.image, where, false) || !r.imagePath(slot.image, where)) return nullptr;
            if (!r.vec2(s, "pivot", slot.pivot, where) || !r.vec2(s, "offset", slot.offset, where) ||
                !r.color(s, "color", slot.color, where))
                return nullptr;
            // Read into a local so that slot.size is assigned only when the file gives a valid
            // size; zero is accepted.
            if (s.contains("size")) {
                Vec2 size;
                if (!r.vec2(s, "size", size, where)) return nullptr;
                if (size.x < 0 || size.y < 0) return bad(where, "'size' must not be negative");
                slot.size = size;
            }
            // Has to come before the slot is moved into the list, since the move may empty its
            // image string.
            data->notePath(slot.image);
            data->_slots.push_back(std::move(slot));
        }
    }

    // Animations by name.
    if (json.contains("animations")) {
        const Json& anims = json["animations"];
        if (!anims.is_object()) return bad("animations", "must be an object of animations by name");
        for (auto it = anims.begin(); it != anims.end(); ++it) {
            const std::string where = "animations '" + it.key() + "'";
            const Json& a = it.value();
            if (!a.is_object()) return bad(where, "an animation must be an object");
            SkeletonAnimation anim;
            anim.name = it.key();
            // Shared by all bone and slot timelines of this animation. If a rotation ends at 0.8
            // and a colour at 1.2, it finishes as 1.2; with no keys it stays 0.
            float last = 0;
            if (a.contains("bones")) {
                if (!a["bones"].is_object()) return bad(where, "'bones' must be an object of timelines by bone");
                for (auto bt = a["bones"].begin(); bt != a["bones"].end(); ++bt) {
                    const std::string w = where + " bone '" + bt.key() + "'";
                    BoneTimeline tl;
                    tl.bone = data->findBone(bt.key());
                    if (tl.bone < 0) return bad(w, "no such bone");
                    const Json& t = bt.value();
                    if (!t.is_object()) return bad(w, "a timeline must be an object");
                    // Refuses misspelt parts such as "rotation", which the contains() tests below
                    // would otherwise skip without a word.
                    for (auto part = t.begin(); part != t.end(); ++part)
                        if (part.key() != "rotate" && part.key() != "translate" && part.key() != "scale")
                            return bad(w, "unknown timeline '" + part.key() + "' (rotate, translate or scale)");
                    auto readRotate = [&](const Json& k, float& v, const std::string& at) {
                        if (!k.contains("value")) return r.fail(at, "'value' is missing");
                        return r.number(k, "value", v, at);
                    };
                    // Makes a reader whose missing axes fall back to `def`: 0 for translate, 1 for
                    // scale, the values that change nothing. A scale key with only "x": 2
                    // therefore reads as (2, 1). `def` is captured by value because the parameter
                    // is gone once the inner lambda is returned.
                    auto readXY = [&](float def) {
                        return [&r, def](const Json& k, Vec2& v, const std::string& at) {
                            v = {def, def};
                            return r.number(k, "x", v.x, at) && r.number(k, "y", v.y, at);
                        };
                    };
                    if (t.contains("rotate") && !readKeys(r, t["rotate"], tl.rotate, w + " rotate", readRotate, last)) return nullptr;
                    if (t.contains("translate") && !readKeys(r, t["translate"], tl.translate, w + " translate", readXY(0), last))
                        return nullptr;
                    if (t.contains("scale") && !readKeys(r, t["scale"], tl.scale, w + " scale", readXY(1), last)) return nullptr;
                    anim.bones.push_back(std::move(tl));
                }
            }
            if (a.contains("slots")) {
                if (!a["slots"].is_object()) return bad(where, "'slots' must be an object of timelines by slot");
                for (auto st = a["slots"].begin(); st != a["slots"].end(); ++st) {
                    const std::string w = where + " slot '" + st.key() + "'";
                    SlotTimeline tl;
                    tl.slot = data->findSlot(st.key());
                    if (tl.slot < 0) return bad(w, "no such slot");
                    const Json& t = st.value();
                    if (!t.is_object()) return bad(w, "a timeline must be an object");
                    for (auto part = t.begin(); part != t.end(); ++part)
                        if (part.key() != "attachment" && part.key() != "color")
                            return bad(w, "unknown timeline '" + part.key() + "' (attachment or color)");
                    // The key must be present even to hide the slot, because text() lets an absent
                    // one through. A null leaves the value an empty string, which imagePath
                    // accepts.
                    auto readImage = [&](const Json& k, std::string& v, const std::string& at) {
                        if (!k.contains("image")) return r.fail(at, "'image' is missing (null hides the slot)");
                        return r.text(k, "image", v, at, false) && r.imagePath(v, at);
                    };
                    auto readColor = [&](const Json& k, Color& v, const std::string& at) {
                        if (!k.contains("color")) return r.fail(at, "'color' is missing");
                        return r.color(k, "color", v, at);
                    };
                    if (t.contains("attachment") && !readKeys(r, t["attachment"], tl.attachment, w + " attachment", readImage, last))
                        return nullptr;
                    if (t.contains("color") && !readKeys(r, t["color"], tl.color, w + " color", readColor, last)) return nullptr;
                    // Runs after the whole timeline has been checked; empty values from hiding
                    // keys are dropped by notePath.
                    for (auto& k : tl.attachment) data->notePath(k.value);
                    anim.slots.push_back(std::move(tl));
                }
            }
            anim.duration = last;
            // An explicit duration replaces the one taken from the keys and isn't compared with
            // it, so it may be shorter or longer than the last key time.
            if (a.contains("duration")) {
                if (!r.number(a, "duration", anim.duration, where)) return nullptr;
                if (anim.duration < 0) return bad(where, "'duration' must not be negative");
            }
            data->_animations.push_back(std::move(anim));
        }
    }
    return data;
}

// Gives the position in _bones, the index that bone parents, slots and timelines store, or -1.
// While parsing it sees just the bones stored so far, and both the duplicate check and the parent
// rule rely on that.
int SkeletonData::findBone(const std::string& name) const {
    for (size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlot(const std::string& name) const {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer refers into _animations, so it must not outlive this object; null when the name is
// unknown.
const SkeletonAnimation* SkeletonData::findAnimation(const std::string& name) const {
    for (auto& a : _animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Keeps paths in the order first met and once each, so two slots sharing "arm.png" lead to a
// single resolver call.
void SkeletonData::notePath(const std::string& path) {
    if (!path.empty() && std::find(_imagePaths.begin(), _imagePaths.end(), path) == _imagePaths.end())
        _imagePaths.push_back(path);
}

// Replaces any sprite already held for the path. It doesn't add the path to _imagePaths, so
// resolveImages won't ask for it on this account.
void SkeletonData::setImage(const std::string& path, SpritePtr sprite) { _images[path] = std::move(sprite); }

// Looks up with find so that asking for an unknown path gives null and adds no entry.
SpritePtr SkeletonData::image(const std::string& path) const {
    auto it = _images.find(path);
    return it == _images.end() ? nullptr : it->second;
}

// Asks the resolver for every noted path and returns those it gave no sprite for; an empty
// resolver makes that all of them. A path that fails keeps whatever sprite it had before, and one
// that succeeds replaces it, so this can be called again.
std::vector<std::string> SkeletonData::resolveImages(const std::function<SpritePtr(const std::string&)>& resolver) {
    std::vector<std::string> missing;
    for (auto& p : _imagePaths) {
        SpritePtr s = resolver ? resolver(p) : nullptr;
        if (s)
            _images[p] = std::move(s);
        else
            missing.push_back(p);
    }
    return missing;
}

}  // namespace eng

// The palace map: the pieces built from the record at opening, a piece placed and landing, a
// tap on a piece, and the map's scroll.
#include "game/ui/palace/BuildPalace.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/IUtils.h"
#include "game/config/SFXID.h"
#include "game/datas/PalaceRules.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/palace/PalaceViewHelpers.h"

using palace_view::buttonOf;
using palace_view::picturePath;
using palace_view::sfx;
using palace_view::vec;

// Builds one node for each entry palace::openingPieces derives from the task table and the
// completed list. Pieces already on the map are not removed here, so it suits a map that holds
// none yet. Without a table or a user record the map stays as it is.
void BuildPalace::AllTaskListRefresh() {
    UserData* u = UserSaveUtil::user();
    const std::vector<MapTaskData>* table = tasks();
    if (!table || !u) return;
    for (const auto& p : palace::openingPieces(*table, u->GetTaskCompletedList()))
        CreateAFurniture(p.taskId, p.picture, {p.x, p.y}, p.nodeName);
    RefreshObjZindex();  // the clearing animation goes over everything, also without ordered pieces
}


// ---- the map ----

eng::Node* BuildPalace::makePiece(const std::string& nodeName, const std::string& picture, bool placed) {
    eng::Node* map = targetMap.get();
    if (!map) return nullptr;
    eng::Node* n = eng::Node::create(nodeName, map);
    auto* img = n->addComponent<eng::Image>();
    // The image starts transparent because the picture is loaded separately. The load callback
    // below sets the alpha to 1 once there is a sprite to draw.
    img->color = {1, 1, 1, 0};
    // This invisible child covers the whole piece and stays inactive until setTapTarget switches
    // it on, which it does for pieces whose rule has tapsThroughChild.
    eng::Node* hit = eng::Node::create("Image", n);
    hit->stretchToParent();
    hit->addComponent<eng::Image>()->color = {1, 1, 1, 0};
    hit->setActive(false);
    if (palace::pieceRule(nodeName).guideHand) {
        eng::Node* hand = eng::Node::create("guidehand", n);
        auto* h = hand->addComponent<eng::Image>();
        // The hand lies over the piece, so it must not take the raycast, or it would catch the tap
        // it asks for.
        h->raycastTarget = false;
        hand->anchoredPosition = {40, -30};
        eng::Weak<eng::Image> hr(h);
        LoadImage(fw::CustomBundle::Furniture, picturePath("guidehand"), [hr](const eng::SpritePtr& s) {
            if (eng::Image* i = hr.get()) {
                i->sprite = s;
                i->setNativeSize();
            }
        });
        // Hidden until StartGuide looks it up by the path piece name plus "/guidehand", so the
        // child's name must stay as it is.
        hand->setActive(false);
    }
    // A placed piece is shown once its picture is there; a piece of the opening is drawn when
    // its picture arrives.
    if (placed) n->setActive(false);
    // The piece may be destroyed before its picture arrives, for instance when another style
    // replaces it, so the callback holds a weak reference and gives up if the node is gone.
    eng::Weak<eng::Node> ref(n);
    LoadImage(fw::CustomBundle::Furniture, picturePath(picture), [ref](const eng::SpritePtr& s) {
        eng::Node* p = ref.get();
        auto* i = p ? p->getComponent<eng::Image>() : nullptr;
        if (!i) return;
        i->sprite = s;
        i->setNativeSize();
        i->color.a = 1;
        p->setActive(true);
    });
    return n;
}

// Puts the button on the piece itself or on its covering "Image" child, as the piece's rule says.
// For a placed piece that uses the child, the piece's own image stops taking raycasts, so the
// child receives the tap.
void BuildPalace::setTapTarget(eng::Node* piece, bool placed) {
    eng::Node* target = piece;
    if (palace::pieceRule(piece->name()).tapsThroughChild) {
        if (eng::Node* hit = piece->findChild("Image")) {
            hit->setActive(true);
            if (auto* i = hit->getComponent<eng::Image>()) i->color = {1, 1, 1, 0};
            target = hit;
            if (placed)
                if (auto* own = piece->getComponent<eng::Image>()) own->raycastTarget = false;
        }
    }
    auto* b = buttonOf(target);
    b->setAni(placed);
    // The listener refers to the piece and not to the node that carries the button, because
    // OnTapFurniture scales the whole piece and finds its task by the piece's name.
    eng::Weak<eng::Node> ref(piece);
    b->AddEvent(fw::Listener::fromLambda(this, [this, ref, placed](eng::Node*) {
        if (eng::Node* p = ref.get()) OnTapFurniture(p, placed);
    }));
}

eng::Node* BuildPalace::CreateAFurniture(int taskId, const std::string& imgName, const std::vector<int>& pos,
                                         const std::string& nodeName) {
    // A piece needs a picture and both coordinates; without them nothing is created.
    if (imgName.empty() || pos.size() < 2) return nullptr;
    eng::Node* n = makePiece(nodeName, imgName, false);
    if (!n) return nullptr;
    n->anchoredPosition = vec(pos);
    // This task shows two heaps with the same picture. The second one stands at a fixed place and
    // gets no scale, order or tap handling of its own. Its node needs no null check, since
    // makePiece returns null only without a map and the first call has just succeeded.
    if (taskId == palace::kTwoHeapTask) {
        eng::Node* second = makePiece(palace::kSecondHeapName, imgName, false);
        second->anchoredPosition = {palace::kSecondHeapX, palace::kSecondHeapY};
    }
    const float scale = palace::pieceRule(nodeName).scale;
    n->localScale = {scale, scale, scale};
    const MapTaskData* task = GetSingleTask(taskId);
    // A zorder of 0 leaves the piece where creation put it. Ordered pieces are kept in BuildObjs,
    // so that their indices can be applied again later.
    if (task && task->zorder > 0) {
        n->setSiblingIndex(task->zorder);
        BuildObjs.push_back(BuildObj{task->zorder, eng::Weak<eng::Node>(n)});
        RefreshObjZindex();
    }
    setTapTarget(n, false);
    return n;
}

// Moving one sibling shifts others, so the index of each registered piece is set again in the
// order of registration. Pieces destroyed meanwhile have an empty weak reference and are skipped.
// The clearing animation has to be moved last, or a piece could end up above it.
void BuildPalace::RefreshObjZindex() {
    for (const auto& o : BuildObjs)
        if (eng::Node* n = o.tf.get()) n->setSiblingIndex(o.zIndex);
    if (eng::Node* anim = clearAnim.get())
        if (eng::Node* map = targetMap.get()) anim->setSiblingIndex(map->childCount());
}

// Replaces the piece of the same name, scrolls the map to it and lets the new one land. With
// isNotMove, which the colour panel uses, the scroll takes no time and the task list is not
// refreshed afterwards.
void BuildPalace::AddAFurniture(int taskid, const std::string& imgname, const std::vector<int>& pos,
                                const std::vector<int>& mappos, const std::string& nodeName, bool isNotMove) {
    eng::Node* map = targetMap.get();
    if (imgname.empty() || pos.size() < 2 || !map) return;
    int oldIndex = -1;
    if (!nodeName.empty())
        if (eng::Node* old = map->findChild(nodeName)) {
            oldIndex = old->siblingIndex();
            // The name is cleared first, so that a search by name finds the new piece and not the
            // outgoing one.
            old->setName("");
            eng::Node::destroy(old);
        }
    _runActioning = true;
    eng::Weak<eng::Node> self(node());
    const int zorder = [&] {
        const MapTaskData* t = GetSingleTask(taskid);
        return t ? t->zorder : 0;
    }();
    // The capture copies the strings and vectors behind the reference parameters, so the callback
    // does not depend on the caller's data after the scroll.
    eng::Tweens::moveTo(map, mapTarget(mappos), isNotMove ? 0.0f : 1.0f)->onComplete([=, this] {
        if (!self.get()) return;
        eng::Node* n = makePiece(nodeName, imgname, true);
        // Cleared before the null check, so a piece that could not be made does not leave the flag
        // set.
        _runActioning = false;
        if (!n) return;
        const eng::Vec2 at = vec(pos);
        const palace::PieceRule& rule = palace::pieceRule(nodeName);
        const float rest = rule.scale;
        const float swell = rule.scale + rule.squash;
        // The landing starts 10 units high and drops in 0.2 s, then hops to 20 units while it
        // swells, and settles. With a scale of 1 and a squash of 0.1 the scale would run 1, 1.1,
        // 1.
        n->anchoredPosition = {at.x, at.y + 10};
        n->localScale = {rest, rest, rest};
        auto seq = eng::Tweens::sequence();
        seq->append(eng::Tweens::moveTo(n, at, 0.2f));
        seq->append(eng::Tweens::scaleTo(n, swell, 0.1f));
        seq->join(eng::Tweens::moveTo(n, {at.x, at.y + 20}, 0.1f));
        seq->append(eng::Tweens::moveTo(n, at, 0.1f));
        seq->join(eng::Tweens::scaleTo(n, rest, 0.1f));
        if (auto* s = sfx()) s->PlayEffect(SFXID::manage);
        if (zorder > 0) n->setSiblingIndex(zorder);
        if (!rule.keptAbove.empty())
            if (eng::Node* above = targetMap.get()->findChild(rule.keptAbove)) above->setSiblingIndex(zorder + 1);
        // Set after the task's zorder, so the place of the replaced piece wins: with a zorder of 5
        // and an old index of 7, the new piece goes to 7 and a change of style does not alter its
        // depth.
        if (oldIndex > 0) n->setSiblingIndex(oldIndex);
        setTapTarget(n, true);
        if (!isNotMove) {
            RefreshTasks(false);  // the record holds the piece since the tap
        }
    });
}

// Each tap plays the squeeze. The colour panel follows only for a Place or Color task, and not
// while the panel is already open.
void BuildPalace::OnTapFurniture(eng::Node* piece, bool placed) {
    // A squeeze and a stretch, back to the piece's own scale.
    const palace::PieceRule& rule = palace::pieceRule(piece->name());
    const float s = rule.scale;
    auto seq = eng::Tweens::sequence();
    seq->append(eng::Tweens::scaleTo(piece, eng::Vec3{s, s - rule.squash, 1}, 0.1f));
    seq->append(eng::Tweens::scaleTo(piece, eng::Vec3{s, s + rule.squash, 1}, 0.1f));
    seq->append(eng::Tweens::scaleTo(piece, eng::Vec3{s, s, 1}, 0.1f));
    const MapTaskData* task = GetTaskDataByName(piece->name());
    eng::Node* panel = _colorPanel.get();
    if (!task || (panel && panel->activeInHierarchy())) return;
    if (task->kind != palace::Place && task->kind != palace::Color) return;
    UserData* u = UserSaveUtil::user();
    const TaskRunData* rec = u ? u->GetTaskDataFormList(task->id) : nullptr;
    // The task is copied because the table behind the pointer can be replaced while the scene is
    // open.
    const MapTaskData t = *task;
    const std::string name = piece->name();
    // Without a record the selection is 0, which ChangeFurnitureColor treats as the first style.
    ChangeFurnitureColor(t.id, palace::tappedStyles(t), t.itempos, t.mappos, name, rec ? rec->selectStyle : 0);
    if (placed && rule.tapMovesChain) RefreshTasks(false);
}


// Uses the same palace::clampMap as PalaceMapDrag, so an animated scroll ends at a position the
// finger could also reach. Without a map the wanted point comes back unclamped.
eng::Vec2 BuildPalace::mapTarget(const std::vector<int>& mappos) const {
    const eng::Vec2 want = vec(mappos);
    eng::Node* map = targetMap.get();
    if (!map) return want;
    const eng::Vec2 size = map->size();
    const eng::Vec2 screen = fw::IUtils::GetScreen(node()->root());
    const palace::Point p = palace::clampMap({want.x, want.y}, {size.x, size.y}, {screen.x, screen.y});
    return {p.x, p.y};
}

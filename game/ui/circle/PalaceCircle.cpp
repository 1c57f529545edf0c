/*
 * Shows the feed of role posts kept in the player's record, and lets the player like a post or
 * pick one of its answers. The first show requests the part templates; when the last one has
 * arrived the rows are set up, and an end-of-frame hook keeps refreshing them. Two numbers run
 * through the code: a post's index in the record and its row on screen, joined by _shown. A like
 * or an answer goes to the record, and the UpdateFriendTalk event brings the result back to the
 * row if it is built.
 */
#include "game/ui/circle/PalaceCircle.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Layout.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/time/TimeUtils.h"
#include "game/config/Events.h"
#include "game/datas/ChatRules.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/common/ViewClass.h"
#include "game/ui/messenger/MessengerUi.h"

PALACE_VIEW_CLASS(PalaceCircle)

namespace {

// How long ago a post was made, in the shown script.
std::string postAge(std::int64_t unixTime) {
    return fw::TimeUtils::TimeAgo(unixTime, {TextStrUtils::GetString(TextIds::daysAgo), TextStrUtils::GetString(TextIds::hoursAgo),
                                             TextStrUtils::GetString(TextIds::minutesAgo),
                                             TextStrUtils::GetString(TextIds::secondsAgo)});
}

std::string answerLine(const FriendTalkList& c, int choose) {
    // A negative choice becomes a huge number here, so the next line tests the sign of choose
    // itself before trusting k. A choice outside the list gives an empty answer after the colon.
    const auto k = static_cast<std::size_t>(choose);
    const std::string answer = choose >= 0 && k < c.choose_list.size() ? c.choose_list[k].talk : "";
    return TextStrUtils::GetString(PalaceCircle::kMeText) + ":" + answer;
}

std::string likesLine(const FriendTalkList& c, bool liked) {
    return liked ? c.give_content + "，" + TextStrUtils::GetString(PalaceCircle::kMeText) : c.give_content;
}

// The height a post's template gives it, the estimate for rows not built yet.
float templateHeight(const eng::TemplateAsset& t) {
    // The template's "size" is read as [width, height]: [600, 320] gives 320. A missing or
    // malformed size falls back to 400.
    const eng::Json* size = t.json.is_object() && t.json.contains("size") ? &t.json["size"] : nullptr;
    return size && size->is_array() && size->size() == 2 && (*size)[1].is_number() ? (*size)[1].get<float>() : 400;
}

// The player's state on a post; a post stored without one counts as neither liked nor answered.
::TalkRecord recordOf(const FriendTalk& post) {
    return post.TalkRecord ? *post.TalkRecord : ::TalkRecord{0, chat::kPostNotAnswered, 0, 0, false};
}

}  // namespace

const eng::FieldTable* PalaceCircle::fields() const {
    static const eng::Fields<PalaceCircle> table{
        {"btn_back", &PalaceCircle::btn_back},
        {"talk_view_content", &PalaceCircle::talk_view_content},
        {"talk_template", &PalaceCircle::talk_template},
        {"choose_frame", &PalaceCircle::choose_frame},
    };
    return &table;
}

void PalaceCircle::onFirstShown() {
    UserData* u = msgui::user();
    if (u) u->SetFriendTalkNum(0);
    msgui::onClick(btn_back.get(), fw::Listener::bind(this, &PalaceCircle::OnClickBack));
    if (u) u->SetTrendsCircle(false);
    RegisterObserver(fw::Listener::bind(this, &PalaceCircle::OnPostChanged));
    // No player record counts as an empty feed: the hint text shows and no templates are
    // requested.
    const bool empty = !u || u->GetFriendTalkList().empty();
    msgui::setActive(node()->find("textTips"), empty);
    // The marker only says where posts go; it takes no room in the feed.
    msgui::setActive(talk_template.get(), false);
    if (empty) return;
    eng::Weak<PalaceCircle> self(this);
    for (int p = 0; p < PartCount; ++p) {
        // The callback may outlive the view, so it holds a weak reference and gives up when the
        // view is gone. p indexes both kPartTemplates and _parts, so the two must keep the same
        // order.
        TemplateRows::load(kPartTemplates[static_cast<std::size_t>(p)], [self, p](const std::shared_ptr<eng::TemplateAsset>& t) {
            PalaceCircle* v = self.get();
            if (!v) return;
            if (!t) {
                eng::Log::warning(std::string("PalaceCircle: no template ") + kPartTemplates[static_cast<std::size_t>(p)]);
                return;
            }
            // Set before the counter moves, because the call that completes the count runs
            // BuildPosts at once and that needs the height.
            if (p == Post) v->_postHeight = templateHeight(*t);
            v->_parts[static_cast<std::size_t>(p)].set(t);
            // Templates may arrive in any order; only the one that completes the set starts the
            // build, since a row uses several parts.
            if (++v->_partsLoaded == PartCount) v->BuildPosts();
        });
    }
}

// The hook belongs to the engine, not to this view, so it has to be removed by its handle; 0 means
// none was added.
void PalaceCircle::onDestroyed() {
    if (_rowsHook) eng::Engine::removeSystem(_rowsHook);
    _rowsHook = 0;
    IView::onDestroyed();
}

// Finds the configured text of a post from its role, its talk and the record's Index. The index is
// the position in the player's list, not the row; null means there is nothing to show, and callers
// must check for it.
const FriendTalkList* PalaceCircle::content(int index) const {
    UserData* u = msgui::user();
    DataMgr* d = msgui::data();
    FriendTalk* post = u ? u->GetFriendTalkByIndex(index) : nullptr;
    if (!post || !d) return nullptr;
    return d->getRoleFriendTalkByIndex(post->RoleId, post->Talk_id, recordOf(*post).Index);
}

void PalaceCircle::BuildPosts() {
    UserData* u = msgui::user();
    eng::Node* list = talk_view_content.get();
    // Runs once: a second pass would set the rows up again over those already built.
    if (_built || !u || !list) return;
    _built = true;
    // Newest first; a post whose talk is gone from the content has no row.
    _shown.clear();
    // With three stored posts where post 1 has no content, _shown becomes {2, 0}: row 0 shows post
    // 2 and row 1 shows post 0.
    for (int i = static_cast<int>(u->GetFriendTalkList().size()) - 1; i >= 0; --i)
        if (content(i)) _shown.push_back(i);
    eng::Weak<PalaceCircle> self(this);
    _rows.setup(
        list, list->parent(), [self](int row) { return self.get() ? self.get()->BuildRow(row) : nullptr; },
        [self](int row, eng::Node*) {
            // The answer panel of a post leaves with it.
            PalaceCircle* v = self.get();
            // The panel hangs beside the feed rather than under the post, so removing the post
            // does not remove it. The name must match the one FillPost gives: "choose_" plus
            // "talk" plus the row.
            eng::Node* panel = v ? v->node()->find("choose_talk" + std::to_string(row)) : nullptr;
            if (panel) eng::Node::destroy(panel);
        });
    _rows.reset(static_cast<int>(_shown.size()), _postHeight);
    _rows.refresh();
    eng::rebuildLayout(list);
    // After the frame's scrolling, before the layout pass.
    if (!_rowsHook)
        _rowsHook = eng::Engine::addSystem(eng::Phase::EndOfFrame, [self] {
            if (PalaceCircle* v = self.get()) v->_rows.refresh();
        });
}

eng::Node* PalaceCircle::BuildRow(int row) {
    eng::Node* list = talk_view_content.get();
    eng::Node* post = list ? _parts[Post].make(list) : nullptr;
    if (!post) return nullptr;
    // Named before FillPost runs, because the answer panel's name is made from it.
    post->setName("talk" + std::to_string(row));  // display order: talk0 is the newest
    FillPost(post, _shown[static_cast<std::size_t>(row)]);
    return post;
}

// Turns a post index back into its node by searching the built rows only. Null is normal for a
// post scrolled away; when its row is built again, FillPost reads the current record.
eng::Node* PalaceCircle::builtPost(int index) const {
    for (int row = _rows.firstBuilt(); row < _rows.endBuilt(); ++row)
        if (_shown[static_cast<std::size_t>(row)] == index) return _rows.node(row);
    return nullptr;
}

void PalaceCircle::AddComment(eng::Node* post, const std::string& line) {
    eng::Node* area = post->find("talk_dontai/commentbg");
    eng::Node* row = area ? _parts[Comment].make(area) : nullptr;
    if (row) msgui::setText(row, line);
}

void PalaceCircle::FillLikes(eng::Node* post, int index) {
    UserData* u = msgui::user();
    const FriendTalkList* c = content(index);
    FriendTalk* stored = u ? u->GetFriendTalkByIndex(index) : nullptr;
    if (c && stored) msgui::setText(post->find("talk_dontai/zanbg/zantext"), likesLine(*c, recordOf(*stored).give_me));
}

// Appends to the comment area without clearing it, so it suits a freshly made row; calling it
// again on the same row would double the lines.
void PalaceCircle::FillComments(eng::Node* post, int index) {
    UserData* u = msgui::user();
    const FriendTalkList* c = content(index);
    FriendTalk* stored = u ? u->GetFriendTalkByIndex(index) : nullptr;
    eng::Node* area = post->find("talk_dontai/commentbg");
    if (!c || !stored || !area) return;
    // A copy, because the player's own answer is added for display and must not end up in the
    // shared configuration.
    std::vector<std::string> lines = c->comment_list;
    const ::TalkRecord rec = recordOf(*stored);
    if (rec.Choose != chat::kPostNotAnswered) lines.push_back(answerLine(*c, rec.Choose));
    msgui::setActive(area, !lines.empty());
    for (const auto& line : lines) AddComment(post, line);
}

void PalaceCircle::FillPost(eng::Node* post, int index) {
    UserData* u = msgui::user();
    const FriendTalkList* c = content(index);
    FriendTalk* stored = u ? u->GetFriendTalkByIndex(index) : nullptr;
    if (!c || !stored) {
        post->setActive(false);
        return;
    }
    const ::TalkRecord rec = recordOf(*stored);
    eng::Node* picture = post->find("talk_dontai/dongtaipic");
    msgui::setActive(picture, !c->res_id.empty());
    if (picture && !c->res_id.empty() && picture->childCount() > 0)
        msgui::loadInto(picture->child(0), fw::CustomBundle::Images, "/Pictures/" + c->res_id + ".png");
    const RoleCfgData* author = msgui::roleConfig(c->id);
    // Without a configured author the name is blank and the template's own portrait stays.
    if (author)
        msgui::loadInto(post->find("baseLayout/image_icon"), fw::CustomBundle::ProfilePicture,
                        "/Profile/r/" + author->res_id + ".png");
    msgui::setText(post->find("baseLayout/baseinfo/label_name"), author ? author->name : "");
    msgui::setText(post->find("baseLayout/baseinfo/label_content"), c->talk);
    msgui::setText(post->find("baseLayout/baseinfo/label_time"), postAge(rec.RoleTime));
    FillComments(post, index);
    FillLikes(post, index);

    // The answer panel of this post, centred over the feed, shown by the answer button.
    eng::Node* marker = choose_frame.get();
    eng::Node* panel = _parts[Panel].make(marker && marker->parent() ? marker->parent() : node());
    // The button handlers below keep the panel by weak reference, since it is destroyed separately
    // when its row goes.
    eng::Weak<eng::Node> panelRef(panel);
    if (panel) {
        panel->setName("choose_" + post->name());
        panel->anchoredPosition = {0, 0};
        panel->setActive(false);
        eng::Node* buttons = panel->find("chooselayout/buttons");
        for (int k = 0; k < static_cast<int>(c->choose_list.size()) && buttons; ++k) {
            eng::Node* b = _parts[Answer].make(buttons);
            if (!b) break;
            b->setName("selectbtn" + std::to_string(k));
            msgui::setText(b->find("btn_label"), c->choose_list[static_cast<std::size_t>(k)].talk);
            msgui::button(b)->customData = k;
            // Both numbers are captured by value: index names the post in the record, k the
            // answer's place in choose_list, which answerLine later uses to find the text again.
            msgui::onClick(b, fw::Listener::fromLambda(this, [this, index, k](eng::Node*) { OnAnswer(index, k); }));
        }
        msgui::onClick(panel->find("chooselayout/closebtn"), fw::Listener::fromLambda(this, [panelRef](eng::Node*) {
            msgui::setActive(panelRef.get(), false);
        }));
    }
    msgui::onClick(post->find("talk_dontai/zancomment/commentBtn"), fw::Listener::fromLambda(this, [index, panelRef](eng::Node*) {
        UserData* player = msgui::user();
        FriendTalk* p = player ? player->GetFriendTalkByIndex(index) : nullptr;
        // The record is read again at the tap, as the post may have been answered since the row
        // was filled.
        if (p && recordOf(*p).Choose == chat::kPostNotAnswered) {
            msgui::setActive(panelRef.get(), true);
            // Panels of several posts share one parent, so the opened one moves to the end to be
            // drawn above its siblings.
            if (eng::Node* n = panelRef.get()) n->setAsLastSibling();
        } else {
            msgui::toast(kAnsweredText);
        }
    }));
    msgui::onClick(post->find("talk_dontai/zancomment/zanBtn"), fw::Listener::fromLambda(this, [this, index](eng::Node*) { OnLike(index); }));
}

void PalaceCircle::OnLike(int index) {
    UserData* u = msgui::user();
    if (!u || !content(index)) return;
    // Only the toast is decided here; the likes line changes when OnPostChanged receives the
    // event.
    msgui::toast(u->FriendLikeRecord(index) ? kLikeOkText : kLikedText);
}

void PalaceCircle::OnAnswer(int index, int choose) {
    UserData* u = msgui::user();
    if (!u || !content(index)) return;
    msgui::toast(u->FriendReplayRecord(index, choose) ? kAnswerOkText : kAnsweredText);
}

// The record stored the like or the answer with its gold: the post shows what it holds now.
void PalaceCircle::OnPostChanged(const events::UpdateFriendTalk& e) {
    eng::Node* post = builtPost(e.index);
    if (!post) return;
    FillLikes(post, e.index);
    // The answer line is appended only for a new answer; for other changes, such as a like on an
    // answered post, it would appear twice.
    if (e.answeredNow) {
        if (const FriendTalkList* c = content(e.index)) {
            // FillComments hides the area of a post with no comments, so a first answer has to
            // show it again.
            msgui::setActive(post->find("talk_dontai/commentbg"), true);
            AddComment(post, answerLine(*c, e.choose));
        }
        msgui::setActive(node()->find("choose_" + post->name()), false);
    }
    // New text can change the post's height, so the list is laid out again to move the posts
    // around it.
    if (eng::Node* list = talk_view_content.get()) eng::rebuildLayout(list);
}

void PalaceCircle::OnClickBack(eng::Node*) {
    eng::Log::debug("===asdas");
    // Observers are told before the view starts closing.
    NotifyObserver(events::GongYouQuanRed{});
    CloseView();
}

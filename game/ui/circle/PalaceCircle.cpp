#include "game/ui/circle/PalaceCircle.h"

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
    const auto k = static_cast<std::size_t>(choose);
    const std::string answer = choose >= 0 && k < c.choose_list.size() ? c.choose_list[k].talk : "";
    return TextStrUtils::GetString(PalaceCircle::kMeText) + ":" + answer;
}

std::string likesLine(const FriendTalkList& c, bool liked) {
    return liked ? c.give_content + "，" + TextStrUtils::GetString(PalaceCircle::kMeText) : c.give_content;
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
    const bool empty = !u || u->GetFriendTalkList().empty();
    msgui::setActive(node()->find("textTips"), empty);
    if (empty) return;
    eng::Weak<PalaceCircle> self(this);
    for (int p = 0; p < PartCount; ++p) {
        TemplateRows::load(kPartTemplates[static_cast<std::size_t>(p)], [self, p](const std::shared_ptr<eng::TemplateAsset>& t) {
            PalaceCircle* v = self.get();
            if (!v) return;
            if (!t) {
                eng::Log::warning(std::string("PalaceCircle: no template ") + kPartTemplates[static_cast<std::size_t>(p)]);
                return;
            }
            v->_parts[static_cast<std::size_t>(p)].set(t);
            if (++v->_partsLoaded == PartCount) v->BuildPosts();
        });
    }
}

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
    if (_built || !u || !list) return;
    _built = true;
    const int count = static_cast<int>(u->GetFriendTalkList().size());
    for (int i = count - 1; i >= 0; --i) {
        eng::Node* post = _parts[Post].make(list);
        if (!post) return;
        post->setName("talk" + std::to_string(talk_sprite_list.size()));  // display order: talk0 is the newest
        talk_sprite_list.emplace_back(post);
        FillPost(post, i);
    }
    eng::rebuildLayout(list);
}

void PalaceCircle::AddComment(eng::Node* post, const std::string& line) {
    eng::Node* area = post->find("talk_dontai/commentbg");
    eng::Node* row = area ? _parts[Comment].make(area) : nullptr;
    if (row) msgui::setText(row, line);
}

void PalaceCircle::FillPost(eng::Node* post, int index) {
    UserData* u = msgui::user();
    const FriendTalkList* c = content(index);
    FriendTalk* stored = u ? u->GetFriendTalkByIndex(index) : nullptr;
    if (!c || !stored) {
        post->setActive(false);  // a post whose talk is gone from the content shows nothing
        return;
    }
    const ::TalkRecord rec = recordOf(*stored);
    eng::Node* picture = post->find("talk_dontai/dongtaipic");
    msgui::setActive(picture, !c->res_id.empty());
    if (picture && !c->res_id.empty() && picture->childCount() > 0)
        msgui::loadInto(picture->child(0), fw::CustomBundle::Images, "/Pictures/" + c->res_id + ".png");
    const RoleCfgData* author = msgui::roleConfig(c->id);
    if (author)
        msgui::loadInto(post->find("baseLayout/image_icon"), fw::CustomBundle::ProfilePicture,
                        "/Profile/r/" + author->res_id + ".png");
    msgui::setText(post->find("baseLayout/baseinfo/label_name"), author ? author->name : "");
    msgui::setText(post->find("baseLayout/baseinfo/label_content"), c->talk);
    msgui::setText(post->find("baseLayout/baseinfo/label_time"), postAge(rec.RoleTime));

    std::vector<std::string> lines = c->comment_list;
    if (rec.Choose != chat::kPostNotAnswered) lines.push_back(answerLine(*c, rec.Choose));
    msgui::setActive(post->find("talk_dontai/commentbg"), !lines.empty());
    for (const auto& line : lines) AddComment(post, line);

    // The answer panel of this post, centred over the feed, shown by the answer button.
    eng::Node* marker = choose_frame.get();
    eng::Node* panel = _parts[Panel].make(marker && marker->parent() ? marker->parent() : node());
    eng::Weak<eng::Node> postRef(post), panelRef(panel);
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
            msgui::onClick(b, fw::Listener::fromLambda(this, [this, postRef, panelRef, index, k](eng::Node*) {
                if (postRef.get() && panelRef.get()) OnAnswer(postRef.get(), panelRef.get(), index, k);
            }));
        }
        msgui::onClick(panel->find("chooselayout/closebtn"), fw::Listener::fromLambda(this, [panelRef](eng::Node*) {
            msgui::setActive(panelRef.get(), false);
        }));
    }
    msgui::onClick(post->find("talk_dontai/zancomment/commentBtn"), fw::Listener::fromLambda(this, [index, panelRef](eng::Node*) {
        UserData* player = msgui::user();
        FriendTalk* p = player ? player->GetFriendTalkByIndex(index) : nullptr;
        if (p && recordOf(*p).Choose == chat::kPostNotAnswered) {
            msgui::setActive(panelRef.get(), true);
            if (eng::Node* n = panelRef.get()) n->setAsLastSibling();
        } else {
            msgui::toast(kAnsweredText);
        }
    }));
    msgui::setText(post->find("talk_dontai/zanbg/zantext"), likesLine(*c, rec.give_me));
    msgui::onClick(post->find("talk_dontai/zancomment/zanBtn"), fw::Listener::fromLambda(this, [this, postRef, index](eng::Node*) {
        if (postRef.get()) OnLike(postRef.get(), index);
    }));
}

void PalaceCircle::OnLike(eng::Node* post, int index) {
    UserData* u = msgui::user();
    FriendTalk* stored = u ? u->GetFriendTalkByIndex(index) : nullptr;
    const FriendTalkList* c = content(index);
    if (!stored || !c) return;
    if (recordOf(*stored).give_me) {
        msgui::toast(kLikedText);
        return;
    }
    msgui::setText(post->find("talk_dontai/zanbg/zantext"), likesLine(*c, true));
    u->FriendLikeRecord(index);
    msgui::toast(kLikeOkText);
    u->AddGold(kRewardGold);
}

void PalaceCircle::OnAnswer(eng::Node* post, eng::Node* panel, int index, int choose) {
    UserData* u = msgui::user();
    FriendTalk* stored = u ? u->GetFriendTalkByIndex(index) : nullptr;
    const FriendTalkList* c = content(index);
    if (!stored || !c) return;
    if (recordOf(*stored).Choose != chat::kPostNotAnswered) {
        msgui::toast(kAnsweredText);
        return;
    }
    msgui::setActive(post->find("talk_dontai/commentbg"), true);
    AddComment(post, answerLine(*c, choose));
    u->FriendReplayRecord(index, choose);
    msgui::toast(kAnswerOkText);
    u->AddGold(kRewardGold);
    msgui::setActive(panel, false);
    if (eng::Node* list = talk_view_content.get()) eng::rebuildLayout(list);
}

void PalaceCircle::OnClickBack(eng::Node*) {
    eng::Log::debug("===asdas");
    NotifyObserver(events::GongYouQuanRed{});
    CloseView();
}

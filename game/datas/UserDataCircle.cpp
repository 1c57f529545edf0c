// The palace circle's posts on the player record: publishing, likes, answers and red dots.
#include "framework/time/TimeUtils.h"
#include "game/config/Events.h"
#include "game/datas/ChatRules.h"
#include "game/datas/RewardRules.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"

void UserData::AddFriendTalk(int RoleId, int talk_id) {
    auto& list = GetData().friendData.FriendList;
    // A post is identified by its role and talk together. A repeated pair returns before the
    // operation, so it raises no red dot, saves nothing and keeps the existing post's like and
    // answer.
    for (const auto& f : list)
        if (f.RoleId == RoleId && f.Talk_id == talk_id) return;
    operation([&] {
        SetTrendsCircle(true);
        FriendTalk post;
        post.RoleId = RoleId;
        post.Talk_id = talk_id;
        ::TalkRecord rec;
        rec.RoleTime = fw::TimeUtils::GetTimeBySecond();
        rec.PlayerTime = 0;
        rec.Index = 0;
        // The marker, not -1, means unanswered, because 0 and up are positions in the post's
        // answer list.
        rec.Choose = chat::kPostNotAnswered;
        rec.give_me = false;
        post.TalkRecord = rec;
        list.push_back(std::move(post));
        SaveData();
    });
}

// The pointer leads into the list itself, so use it before anything adds or removes posts: a
// push_back may move the elements.
FriendTalk* UserData::GetFriendTalkByIndex(int index) {
    auto& list = GetData().friendData.FriendList;
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

namespace {
::TalkRecord& answerOf(FriendTalk& post) {
    // A stored post may have no record. It gets an unanswered, unliked one here, so a like or an
    // answer can then set its own field and leave the other as it was.
    if (!post.TalkRecord) post.TalkRecord = ::TalkRecord{0, chat::kPostNotAnswered, 0, 0, false};
    return *post.TalkRecord;
}
}  // namespace

// The flag and its gold are one change with one save: no stored state has the post liked and
// the gold missing, or the gold paid and the post still open to a second like.
bool UserData::FriendLikeRecord(int index) {
    FriendTalk* post = GetFriendTalkByIndex(index);
    // A post without a record counts as not yet liked.
    if (!post || (post->TalkRecord && post->TalkRecord->give_me)) return false;
    operation([&] {
        ::TalkRecord& rec = answerOf(*post);
        rec.give_me = true;
        AddGold(rewards::kPostGold);
        send(events::UpdateFriendTalk{index, true, rec.Choose, false});
        SaveData();
    });
    return true;
}

bool UserData::FriendReplayRecord(int index, int choose) {
    FriendTalk* post = GetFriendTalkByIndex(index);
    // The unanswered marker is also the upper bound: a choice equal to it would pay the gold and
    // still leave the post open to another answer.
    if (!post || choose < 0 || choose >= chat::kPostNotAnswered) return false;
    if (post->TalkRecord && post->TalkRecord->Choose != chat::kPostNotAnswered) return false;
    DataMgr* dm = DataMgr::Instance();
    if (dm && dm->isLoaded()) {
        // With content loaded, the choice must also be one this post offers: with two answers, 0
        // and 1 pass and 2 is refused. Without content only the range check above applies.
        const FriendTalkList* c = dm->getRoleFriendTalkByIndex(post->RoleId, post->Talk_id, post->TalkRecord ? post->TalkRecord->Index : 0);
        if (!c || static_cast<std::size_t>(choose) >= c->choose_list.size()) return false;
    }
    operation([&] {
        ::TalkRecord& rec = answerOf(*post);
        rec.Choose = choose;
        AddGold(rewards::kPostGold);
        send(events::UpdateFriendTalk{index, rec.give_me, choose, true});
        SaveData();
    });
    return true;
}

void UserData::SetFriendTalkNum(int num) {
    // An unchanged count sends no event and writes no save.
    if (GetData().friendData.TalkNum == num) return;
    operation([&] {
        GetData().friendData.TalkNum = num;
        send(events::UpdateFriendTalkNum{});
        SaveData();
    });
}

bool UserData::SetTrendsCircle(bool val) {
    GetData().TrendsCircle = val;
    SaveData();
    return GetData().TrendsCircle;
}

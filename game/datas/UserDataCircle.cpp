// The palace circle's posts on the player record: publishing, likes, answers and red dots.
#include "framework/time/TimeUtils.h"
#include "game/config/Events.h"
#include "game/datas/ChatRules.h"
#include "game/datas/UserData.h"

void UserData::AddFriendTalk(int RoleId, int talk_id) {
    auto& list = GetData().friendData.FriendList;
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
        rec.Choose = chat::kPostNotAnswered;
        rec.give_me = false;
        post.TalkRecord = rec;
        list.push_back(std::move(post));
        SaveData();
    });
}

FriendTalk* UserData::GetFriendTalkByIndex(int index) {
    auto& list = GetData().friendData.FriendList;
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

void UserData::FriendLikeRecord(int index) {
    FriendTalk* post = GetFriendTalkByIndex(index);
    if (!post) return;
    if (!post->TalkRecord) post->TalkRecord = ::TalkRecord{0, chat::kPostNotAnswered, 0, 0, false};
    if (post->TalkRecord->give_me) return;
    post->TalkRecord->give_me = true;
    SaveData();
}

void UserData::FriendReplayRecord(int index, int choose) {
    FriendTalk* post = GetFriendTalkByIndex(index);
    if (!post || choose < 0 || choose >= chat::kPostNotAnswered) return;
    if (!post->TalkRecord) post->TalkRecord = ::TalkRecord{0, chat::kPostNotAnswered, 0, 0, false};
    if (post->TalkRecord->Choose != chat::kPostNotAnswered) return;
    post->TalkRecord->Choose = choose;
    SaveData();
}

void UserData::SetFriendTalkNum(int num) {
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

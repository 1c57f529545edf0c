#pragma once
// The palace circle: the characters' posts, newest first. The player may like each post once
// and answer it once with one of its prepared answers; each pays 2 gold, in the record's own
// operation, and the post is drawn again from what it stored. Opening clears the circle's red
// dot and counter. Only the posts near the visible part are built (WindowedRows): row `k` of
// the feed is the node "talk<k>", with its answer panel "choose_talk<k>".
#include <array>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/config/Events.h"
#include "game/datas/RewardRules.h"
#include "game/ui/common/TemplateRows.h"
#include "game/ui/common/WindowedRows.h"

namespace eng {
class Node;
}
struct FriendTalkList;

class PalaceCircle : public fw::IView {
public:
    static constexpr int kAnsweredText = 34, kLikedText = 35, kLikeOkText = 36, kAnswerOkText = 37, kMeText = 59;
    static constexpr int kRewardGold = rewards::kPostGold;

    // talk_template and choose_frame mark where the posts and their answer panels go; the
    // nodes themselves come from the small templates below.
    eng::Weak<eng::Node> btn_back, talk_view_content, talk_template, choose_frame;

    void onFirstShown() override;
    void onDestroyed() override;
    const eng::FieldTable* fields() const override;

    void OnClickBack(eng::Node*);
    // The feed's rows, newest post first: index in the stored list of each.
    const std::vector<int>& shownPosts() const { return _shown; }
    const WindowedRows& rows() const { return _rows; }

private:
    enum Part { Post, Panel, Comment, Answer, PartCount };
    static constexpr std::array<const char*, PartCount> kPartTemplates{
        "circle/TalkItem", "circle/ChooseFrame", "circle/CommentLine", "circle/SelectBtn"};

    void BuildPosts();
    eng::Node* BuildRow(int row);
    void FillPost(eng::Node* post, int index);
    void FillLikes(eng::Node* post, int index);
    void FillComments(eng::Node* post, int index);
    void AddComment(eng::Node* post, const std::string& line);
    void OnLike(int index);
    void OnAnswer(int index, int choose);
    void OnPostChanged(const events::UpdateFriendTalk& e);
    eng::Node* builtPost(int index) const;
    const FriendTalkList* content(int index) const;

    std::array<TemplateRows, PartCount> _parts;
    int _partsLoaded = 0;
    bool _built = false;
    std::vector<int> _shown;
    WindowedRows _rows;
    float _postHeight = 400;
    int _rowsHook = 0;  // the frame hook that keeps the posts near the visible part
};

#pragma once
// The palace circle: the characters' posts, newest first. The player may like each post once
// and answer it once with one of its prepared answers; each pays 2 gold. Opening clears the
// circle's red dot and counter.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/datas/RewardRules.h"
#include "game/ui/common/TemplateRows.h"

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
    std::vector<eng::Weak<eng::Node>> talk_sprite_list;  // post nodes in display order

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

    void OnClickBack(eng::Node*);

private:
    enum Part { Post, Panel, Comment, Answer, PartCount };
    static constexpr std::array<const char*, PartCount> kPartTemplates{
        "circle/TalkItem", "circle/ChooseFrame", "circle/CommentLine", "circle/SelectBtn"};

    void BuildPosts();
    void FillPost(eng::Node* post, int index);
    void AddComment(eng::Node* post, const std::string& line);
    void OnLike(eng::Node* post, int index);
    void OnAnswer(eng::Node* post, eng::Node* panel, int index, int choose);
    const FriendTalkList* content(int index) const;

    std::array<TemplateRows, PartCount> _parts;
    int _partsLoaded = 0;
    bool _built = false;
};

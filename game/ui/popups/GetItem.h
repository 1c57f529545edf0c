#pragma once
// Presents one special reward (an animal ornament or a background) and tells its opener on
// confirmation whether it was new; granting it is the opener's business.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

class GetItem : public fw::IView {
public:
    struct RewardInfo {
        int nameText = 0;       // 0: no name
        std::string bundle;     // empty: no picture
        std::string path;
    };
    // The name and picture of a reward identifier; unknown ones have neither.
    static RewardInfo info(int rewardId);
    // Whether the player already owns the reward.
    static bool alreadyOwned(int rewardId);

    eng::Weak<eng::Node> btnOk, tipsNode;
    eng::Weak<eng::Image> icon;
    eng::Weak<eng::Text> name;

    int _rewardId = 0;
    fw::ArgsCallback _callback;
    bool flag = false;
    std::optional<bool> _ownedBefore;

    void Init(const fw::Args& list) override;
    void OnClickOk(eng::Node*);

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;
};

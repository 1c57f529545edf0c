#pragma once
// The messenger menu: a tab bar over the message list, the contact list and the player's own
// page, with red dots counting what awaits the player, a back button and the way to the palace.
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng { class Node; }
class Panel3;

class MainMenu : public fw::IView {
public:
    static constexpr int kLockedHouseText = 130;
    static constexpr int kTabTitles[3] = {11, 12, 59};

    eng::Weak<eng::Node> closeBtn, panel4, btnMe, title;
    std::vector<eng::Weak<eng::Node>> panels, panelBtns;
    eng::Weak<eng::Node> _currentItem;
    int _selectIndex = 0;
    fw::Callback _callback;

    void Init(const fw::Args& list) override;
    void RefreshView(const fw::Args& list) override;
    void onFirstShown() override;
    void onDestroyed() override;
    const eng::FieldTable* fields() const override;

    void ShowPanel(int i);
    void SelectTab(int i);
    void UpdateMainLayer();
    void OnRedTips();
    // The header's tab name in the script just chosen.
    void OnRefreshLanguage();
    // Number on a tab's red dot (0: hidden).
    static int waitingCount();
    static int friendTalkCount();

    void OnClickTab(eng::Node* btn);
    void OnClickMe(eng::Node*);
    void OnClickClose(eng::Node*);

private:
    Panel3* panel3() const;
    void setRed(int tab, int count);
    bool _bannerShown = false;
};

/*
 * Declares a panel with two faces, profile and collection, switched by showPanel, and a settings
 * panel that takes its place while open. The private flags carry state between the first show, the
 * template's arrival and destruction.
 */
#pragma once
// The player's own page in the main menu: the palace circle, the lottery, the collection of
// reached ranks and the way to the settings.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/ui/common/TemplateRows.h"

namespace eng { class Node; }

class Panel3 : public eng::Component {
public:
    // Text ids for the page's title, one for each face.
    static constexpr int kProfileTitle = 8;
    static constexpr int kCollectionTitle = 10;

    eng::Weak<eng::Node> btnGongYouQuan, btnLottery, btnCard, btnEndings, btnSetting, scrollview, comLayout, title, item1, red,
        panel4, headIcon, levelName;
    std::string rowTemplate = "messenger/CollectionRow";
    bool isShowCollection = false;
    bool isShowSetting = false;
    bool isInit = false;

    void showPanel(bool showCollection);
    void InitCollection();
    void OnRedTips();
    void ShowSetting();
    void HideSetting();
    int collectionCount() const { return _rowsMade; }

    void OnClickCircle(eng::Node*);
    void OnClickLottery(eng::Node*);
    void OnClickCard(eng::Node*);
    void OnClickEndings(eng::Node*);
    void OnClickSetting(eng::Node*);
    void OnClickRow(eng::Node* row);

    void onFirstShown() override;
    void onDestroyed() override;
    void readProps(const eng::Props& props) override;
    const eng::FieldTable* fields() const override;

private:
    void refreshProfile();
    TemplateRows _rows;
    // True only while the bus holds this panel's listeners.
    bool _listening = false;
    // Remembers a request made before the row template was ready.
    bool _wantCollection = false;
    // Also the guard against building the list twice.
    int _rowsMade = 0;
};

#pragma once
// The root screen of the game: the equipped palace background, the player's character at her
// rank, her title and portrait, and the buttons to every activity. It opens the top bar, and
// once its background and character have arrived it lifts the start-up cover (or closes the
// intro story on the first launch).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/config/Events.h"

namespace eng {
class Image;
class Node;
class SkeletonGraphic;
}  // namespace eng
namespace fw {
class LifeCallbackEX;
}
class UserData;

class HomePage : public fw::IView {
public:
    // Full-screen on the UI root: the view manager places views by their pivot at the world
    // origin, which is the root's corner, so the view puts itself back on its parent's centre.
    void Init(const fw::Args&) override;
    static constexpr int kLockedHouseText = 130;
    static constexpr float kMusicVolume = 0.5f;

    // Whether this run began with the intro story. The app installs the answer (the main
    // scene knows it); without one, a story view still open counts as that run.
    static inline std::function<bool()> startedWithStory;

    // Template references.
    eng::Weak<eng::Node> btnMap, btnMiniGame, btnStart, btnSign, btnTest1, btnTest2, btnHouse, btnAdMap1, btnAdMap2,
        btnRemoveAds, btnAddGolds, playerLvLbl;
    eng::Weak<eng::Image> bg, headIcon;
    eng::Weak<eng::SkeletonGraphic> _role;

    // The skeleton of a rank's character below the Characters group ("/8/skeleton37..." for 8).
    static std::string characterPath(int lv);
    static std::string backgroundPath(const std::string& mapKey) { return "/type1/" + mapKey + ".png"; }
    static std::string portraitPath(int lv) { return "/z/z" + std::to_string(lv) + ".png"; }

    void InitViews();
    void BindEvent();
    void CheckNewMsg();
    void OnOpenFailed(const events::ViewOpenFailed& e);
    void RefreshHome();
    void RefreshBackGround(const events::RefreshBackGround& e);
    void ResetHeight(int lv);
    void RefreshHeadIcon();
    void RefreshBtns();
    void HideLoading();
    // True once the opening load has finished and the cover is gone.
    bool isLoaded() const { return _loaded; }

    // Buttons.
    void OnClickMap(eng::Node*);
    void OnClickMiniGame(eng::Node*);
    void OnClickStart(eng::Node*);
    void OnClickSign(eng::Node*);
    void OnClickTest1(eng::Node*);
    void OnClickTest2(eng::Node*);
    void OnClickRemoveAds(eng::Node*);
    void OnClickAddGolds(eng::Node*);
    void OnClickHouse(eng::Node*);
    void OnClickAdMap1(eng::Node*);
    void OnClickAdMap2(eng::Node*);

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

private:
    void loadCharacter(int lv, std::function<void()> done);
    void AdMapOffer(int reward, int map, int index, const std::string& analyticsName);
    static UserData* user();
    int level() const;

    std::shared_ptr<fw::LifeCallbackEX> _loadHome;
    bool _loaded = false;
};

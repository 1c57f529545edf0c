#pragma once
// The palace decoration scene: the courtyard map with its rubbish and furniture, the task list,
// the colour-style panel, the story dialog and the guide hands. What is listed, what it costs
// and when it is done are the rules of game/datas/PalaceRules.h; every purchase is one UserData
// operation, and the scene animates what the record already holds (so closing it mid-animation
// loses nothing). The map is rebuilt from the record at every opening.
// One file per concern: BuildPalace.cpp (the scene), PalaceTaskPanel.cpp, PalaceMap.cpp,
// PalaceStylePanel.cpp, PalaceStory.cpp.
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/config/Events.h"
#include "game/datas/PalaceRules.h"
#include "game/excel/MapTaskData.h"
#include "game/ui/common/TemplateRows.h"

namespace eng {
class Node;
class Image;
class Text;
}  // namespace eng

struct BuildObj {
    int zIndex = 0;
    eng::Weak<eng::Node> tf;
};

class BuildPalace : public fw::IView {
public:
    static constexpr int kNoCoinsText = 60;
    static constexpr int kCleanText = 61;
    static constexpr int kPlaceText = 62;
    static constexpr int kColorText = 63;
    static constexpr float kItemStep = 190;  // list items stand this far apart

    // Template parts.
    eng::Weak<eng::Node> taskbg, touchLayer, colorLayer, targetMap, trimBtn, _colorPanel, _btnLottery, clearAnim;
    eng::Weak<eng::Node> roleTalkNode, btnClose, _btnCoin, btnBuy, duckNode, lion1, lion2;
    eng::Weak<eng::Image> _profilePicture;
    eng::Weak<eng::Text> _coinTmp;

    // Scene state.
    int _clickGuideSetep = 1;
    std::vector<eng::Weak<eng::Node>> itemNodeTab;
    bool _runActioning = false;
    std::string currentTips;
    int touchTimes = 0;
    std::vector<BuildObj> BuildObjs;
    int _curRole = -1;
    bool isDialogFinish = false;

    // Rules (the walk itself is palace::walkTasks).
    // The palace's task table, asked of the config store each time: a change of language
    // replaces the table while the scene is open.
    static std::vector<MapTaskData>* tasks();
    const MapTaskData* GetSingleTask(int id) const;
    const MapTaskData* GetTaskDataByName(const std::string& name) const;
    bool CheckHasAd(int selectid, int taskid) const;
    void AllTaskListRefresh();
    void RefreshTasks(bool withEvent);
    void ShowRewards(const std::vector<int>& rewardnum);

    // Scene operations.
    void RefreshAnimals();
    void OnUpdateDiamond();
    void StartGuide(int clickGuide, eng::Node* taskItem);
    void UpdateDialogs(const std::string& title, int director, int roleID);
    void DisplayAllFurnitures();
    void ClearRubbish(int taskid, const std::vector<std::string>& imgName, const std::vector<int>& mappos,
                      const std::vector<int>& clearpos);
    eng::Node* CreateAFurniture(int taskId, const std::string& imgName, const std::vector<int>& pos, const std::string& nodeName);
    void AddAFurniture(int taskid, const std::string& imgname, const std::vector<int>& pos, const std::vector<int>& mappos,
                       const std::string& nodeName, bool isNotMove);
    void RefreshObjZindex();
    void ChangeFurnitureColor(int taskid, const std::vector<std::string>& styles, const std::vector<int>& pos,
                              const std::vector<int>& mappos, const std::string& targetName, int selectedID);
    void ResetFurnitureColor(int selectIndex);
    void UpdateFurnitureAnimation();
    void OpenLottery(int coinsShort = 0);  // coinsShort > 0: the wheel says how many coins are missing
    static void DestroyAllChildren(eng::Node* parent);

    // Taps.
    void OnTaskAction(int taskId, eng::Node* item);
    void OnClickTrim(eng::Node*);
    void OnClickClose(eng::Node*);
    void OnDialogTap(eng::Node*);
    void OnSelectStyle(int index);
    void OnConfirmColor(eng::Node*);
    void OnCloseColor(eng::Node*);
    void OnBuyStyle(palace::StylePrice price);
    void OnStyleBought(const events::PalaceStyleBought& e);
    void OnTapFurniture(eng::Node* piece, bool placed);

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

private:
    void OnRushTask(const events::BigMapRushTask&) { RefreshTasks(true); }
    void OnTaskDone(const events::PalaceTaskDone& e);
    // The map's scroll target, held inside the map's edges on this screen.
    eng::Vec2 mapTarget(const std::vector<int>& mappos) const;
    void finishColor();
    void endColorGuide();
    void runStoryStep(const MapTaskData& step);
    eng::Node* makeItem(const MapTaskData& task, int slot);
    eng::Node* makePiece(const std::string& nodeName, const std::string& picture, bool placed);
    void setTapTarget(eng::Node* piece, bool placed);
    void finishClear(int taskid, const std::string& rubbish);
    void placeStyle(int index);
    void updateAdMark();
    void startTyping();
    void closeDialog();
    eng::Node* panelChild(const char* path) const;

    TemplateRows _taskItem, _itemNode;
    eng::Weak<eng::Node> _tappedItem;  // the list item whose task is being bought
    bool _refreshWaiting = false;  // a refresh asked for before the list item template arrived
    bool _refreshWaitingEvent = false;
    // The colour panel's task.
    struct ColorChoice {
        int taskid = 0;
        std::vector<std::string> styles;
        std::vector<int> pos, mappos;
        std::string node;
        int selection = 0;
        int initial = 0;
        std::vector<eng::Weak<eng::Node>> items;
    } _color;
};

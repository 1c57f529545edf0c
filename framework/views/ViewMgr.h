#pragma once
// Opens and closes the game's views by identifier. A view's template is loaded from its table
// row, instantiated under the UI root (or another parent), given the next sort order of its
// layer and animated in; `ViewOpened` ("OPENUI") and `ViewClosed` ("CLOSEUI") announce the changes. One
// open is in progress at a time: requests meanwhile wait in arrival order. An open view asked
// for again is refreshed instead. A template that fails to load ends its open (one log line)
// and the next waiting request goes on.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "framework/core/AllSceneSingletonVisible.h"
#include "framework/events/Args.h"
#include "framework/views/IView.h"
#include "framework/views/UIConfig.h"
#include "framework/views/ViewEvents.h"
#include "framework/core/TableId.h"
#include "framework/views/ViewTable.h"

namespace eng { class Node; }

namespace fw {

class ViewMgr : public AllSceneSingletonVisible<ViewMgr> {
public:
    static constexpr const char* OPENUI = ViewOpened::eventName;
    static constexpr const char* CLOSEUI = ViewClosed::eventName;
    static constexpr int kToast = 12;  // the game's VID::Toast
    static constexpr float kSliceFrom = -650;

    eng::Weak<eng::Node> uiRoot;
    eng::Weak<eng::Node> uiLoading;
    eng::Weak<eng::Node> uicamera;  // the node of the UI camera; views draw through their own canvas
    ViewTable viewcf;
    std::map<int, eng::Weak<IView>> uistatck;  // open views
    std::map<int, eng::Weak<IView>> uichace;   // closed views kept for reuse
    std::map<int, int> orderMap;               // layer -> sort order handed out last
    std::deque<UIConfig> watingOpen;
    bool isopening = false;
    eng::Vec3 OnePointOne{1.1f, 1.1f, 1.1f};

    void init(eng::Node* uiRoot, eng::Node* uiLoading, eng::Node* uicamera, ViewTable viewcf);
    eng::Node* getUILoading() const { return uiLoading.get(); }

    void OpenView(TableId uid, TableId fromId, Args list = {});
    void OpenView(TableId uid, TableId fromId, std::function<void()> callback, Args list);
    void OpenView(TableId uid, TableId fromId, eng::Node* parent, std::function<void()> callback, Args list);
    // Opens the toast with list[0] as its text.
    void ShowToast(Args list);
    // True while the UI root has a child at the path of the view's template name.
    bool HasView(TableId vid) const;
    void CloseViewById(TableId uid, Args list = {});
    void CloseView(IView* ui, Args list = {});

    // The open view of an identifier, or null.
    IView* openView(TableId uid) const;
    // The sort layers (OrderLayer values) of the open views, by identifier.
    std::map<int, int> openLayers() const;

    void OpenWaiting();
    void UpdateRootPanelOrder(int orderLayer, eng::Node* node);
    void PlayPopAni(IView* view);
    void PlayCloseAni(IView* view, std::function<void()> action);

private:
    void onTemplate(const UIConfig& req, const ViewConf& cfg, const std::shared_ptr<eng::TemplateAsset>& templ);
    void openFailed(int uid, int fromId, const std::string& why);
    template <class P>
    void announce(const P& payload) {
        if (ObserverMgr* bus = ObserverMgr::Instance()) bus->DispatchEvent(payload, {receiverKey(this)});
    }
    static void place(eng::Node* n);
};

}  // namespace fw

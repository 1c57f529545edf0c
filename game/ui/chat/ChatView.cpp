/*
 * Runs the chat screen for one talk of one role: it draws the talk's record and offers the
 * replies, while UserData keeps the record and applies the rules. Init requests three bubble
 * templates, and Open runs once the last request has been answered. A chosen reply goes to
 * UserData, and its bubble is drawn when the matching event comes back. Lines become rows of the
 * message list, which asks buildBubble for nodes near the visible part. A refresh once a second
 * keeps the waiting panel, the price and the second chance in step with the clock.
 */
#include "game/ui/chat/ChatView.h"
#include "game/ui/chat/ChatVoice.h"

#include <iterator>

#include "engine/assets/Props.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Fields.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/jobs/JobScheduler.h"
#include "framework/assets/ResLoader.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "framework/views/IUtils.h"
#include "framework/time/TimeUtils.h"
#include "game/config/AdType.h"
#include "game/config/Config.h"
#include "game/config/Events.h"
#include "game/config/RoleState.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/ChatRules.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/chat/ChatLayout.h"
#include "game/ui/chat/ChatPlayerBubble.h"
#include "game/ui/chat/ChatRoleBubble.h"
#include "game/ui/chat/ChatSystemBubble.h"
#include "game/ui/chat/ChooseFrameHandler.h"
#include "game/ui/chat/ScrollViewHandler.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(ChatView)

namespace {

constexpr float kMoveTime = 0.2f;
constexpr int kTalkOverText = 33;  // "this talk is over"
// The second-chance button is worth showing only for waits longer than this.
constexpr std::int64_t kSecondChanceWait = 3;
constexpr int kTypingText = 152;  // "对方正在输入…"
constexpr int kAwayText = 312;    // "{0} {1} 后来信"
// The bar turns magenta at this score; (255, 0, 230) as colour components saturates.
constexpr int kHighScore = 50;
const eng::Color kHighColor{1, 0, 1, 1};
const eng::Color kLowColor{1, 1, 1, 1};
// The values index _templates and follow the order of the names in Init.
enum Which { Left = 0, Right = 1, System = 2 };

void playEffect(SFXID id) {
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(id);
}

}  // namespace

// Looked up at each use instead of being stored; null without a save util, so callers test it.
UserData* ChatView::user() { return UserSaveUtil::user(); }

// A template name missing from the properties keeps its default, and a sprite is replaced only
// when the property gives one.
void ChatView::readProps(const eng::Props& props) {
    IView::readProps(props);
    left_talk_template = props.getString("left_talk_template", left_talk_template);
    right_talk_template = props.getString("right_talk_template", right_talk_template);
    system_talk_template = props.getString("system_talk_template", system_talk_template);
    if (auto s = props.getSprite("progressHighSprite")) progressHighSprite = s;
    if (auto s = props.getSprite("progressLowSprite")) progressLowSprite = s;
}

const eng::FieldTable* ChatView::fields() const {
    static const eng::Fields<ChatView> table{
        {"TalkFrame", &ChatView::TalkFrame},
        {"btnClose", &ChatView::btnClose},
        {"chooseFrame", &ChatView::chooseFrame},
        {"choices", &ChatView::choices},
        {"replayWaitNode", &ChatView::replayWaitNode},
        {"btnReplyNow", &ChatView::btnReplyNow},
        {"btnReply", &ChatView::btnReply},
        {"btnCloseTalk", &ChatView::btnCloseTalk},
        {"btn_second", &ChatView::btn_second},
        {"replyNowTips", &ChatView::replyNowTips},
        {"typingLbl", &ChatView::typingLbl},
        {"_progressLbl", &ChatView::_progressLbl},
        {"_progressImg", &ChatView::_progressImg},
        {"role_name", &ChatView::role_name},
    };
    return &table;
}

RoleData* ChatView::roleData() const {
    UserData* u = user();
    return u ? u->GetCharaById(role_id) : nullptr;
}

// A talk_id of 0 stands for no talk and is not looked up.
TalkListData* ChatView::talkData() const {
    UserData* u = user();
    return u && talk_id != 0 ? u->GetTalkById(role_id, talk_id) : nullptr;
}

// Finds the scroll content by position: the first child of the frame's first child. A template
// that puts another node first at either level would send the bubbles to the wrong parent. Null
// when a level is missing.
eng::Node* ChatView::content() const {
    eng::Node* frame = TalkFrame.get();
    if (!frame || frame->childCount() == 0 || frame->child(0)->childCount() == 0) return nullptr;
    return frame->child(0)->child(0);
}

eng::ScrollView* ChatView::scrollView() const {
    eng::Node* frame = TalkFrame.get();
    return frame ? frame->getComponent<eng::ScrollView>() : nullptr;
}

ChooseFrameHandler* ChatView::frameHandler() const {
    eng::Node* f = chooseFrame.get();
    return f ? f->getComponent<ChooseFrameHandler>() : nullptr;
}

// The help icon is also found by position, as the first child of the reply button.
eng::Node* ChatView::helpIcon() const {
    eng::Node* b = btnReply.get();
    return b && b->childCount() > 0 ? b->child(0) : nullptr;
}

// The number of reply rows the panel shows. The handler on the panel keeps it, so this class has
// no second copy; 0 means the panel is closed or has no handler.
int ChatView::extNum() const {
    ChooseFrameHandler* h = frameHandler();
    return h ? h->ext_num : 0;
}

const TalkRecordData* ChatView::lastRecord() const {
    TalkListData* t = talkData();
    return t && !t->TalkRecord.empty() ? &t->TalkRecord.back() : nullptr;
}

// The config line that the newest record points at. Null when nothing has been delivered yet, when
// the config is missing, or when it has no line with that index.
const TalkList* ChatView::lastLine() const {
    const TalkRecordData* r = lastRecord();
    const TalkContent* cfg = talkConfig();
    return r && cfg ? chat::lineOf(*cfg, r->Index) : nullptr;
}

bool ChatView::roleWaitsForPlayer() const {
    RoleData* r = roleData();
    return r && chat::awaitsPlayer(r->State);
}

// The role's state and NextTime belong to the talk it is in now. Another of its talks can be open
// on this screen, and then the waits and the help must not act on it.
bool ChatView::showsCurrentTalk() const {
    RoleData* r = roleData();
    return r && r->CurTalkId == talk_id;
}

// Const because it only renews cached pointers. The data generation is stored with them: when
// DataMgr later reports another one, roleConfig and talkConfig look both up again. Fetch the
// config through those two methods instead of keeping a pointer across frames.
void ChatView::lookUpConfig() const {
    DataMgr* data = DataMgr::Instance();
    _role_config = data ? data->getRoleConfig(role_id) : nullptr;
    _talk_config = data ? data->getRoleTalkById(role_id, talk_id) : nullptr;
    _configGeneration = data ? data->dataGeneration() : 0;
}

RoleCfgData* ChatView::roleConfig() const {
    DataMgr* data = DataMgr::Instance();
    if (data && data->dataGeneration() != _configGeneration) lookUpConfig();
    return _role_config;
}

TalkContent* ChatView::talkConfig() const {
    DataMgr* data = DataMgr::Instance();
    if (data && data->dataGeneration() != _configGeneration) lookUpConfig();
    return _talk_config;
}

// ---- Opening ----

void ChatView::Init(const fw::Args& list) {
    // The arguments are the role id and then the talk id; both have to be set before the lookup
    // below uses them.
    role_id = list.getInt(0);
    talk_id = list.getInt(1);
    lookUpConfig();
    // A missing entry is logged and the opening goes on. BuildBubbles adds no rows without the
    // talk's config and record, and the other methods test their pointers.
    if (!_role_config || !_talk_config || !talkData())
        eng::Log::warning("ChatView: role " + std::to_string(role_id) + " talk " + std::to_string(talk_id) +
                          " is not in the configuration or the player's record");
    // The bubble templates arrive on a later frame; the screen opens when all three are here.
    fw::ResLoader* loader = fw::ResLoader::Instance();
    const std::string names[3] = {left_talk_template, right_talk_template, system_talk_template};
    // Set to 3 before the first request, so that answers given at once, as happens without a
    // loader, cannot bring the count to 0 too early.
    _templatesPending = 3;
    for (int i = 0; i < 3; ++i) {
        if (!loader) {
            onTemplate(i, nullptr);
            continue;
        }
        eng::Weak<ChatView> self(this);
        loader->LoadOwnedTemplate(
            fw::CustomBundle::Templates, "/" + names[i] + ".json",
            [self, i](const std::shared_ptr<eng::TemplateAsset>& t) {
                if (ChatView* v = self.get()) v->onTemplate(i, t);
            },
            [self, i](const std::string&) {
                // A failed load counts as an answer too. Without it the count would stay above 0
                // and the screen would not open; this way it opens, and rows of the failed kind
                // get no bubble.
                if (ChatView* v = self.get()) v->onTemplate(i, nullptr);
            });
    }
}

// Answers may come in any order, so the slot comes from which and the last answer opens the
// screen. A screen closed in the meantime is not opened.
void ChatView::onTemplate(int which, const std::shared_ptr<eng::TemplateAsset>& t) {
    _templates[which] = t;
    if (--_templatesPending == 0 && !isClose) Open();
}

void ChatView::SizeTalkFrame() {
    const eng::Vec2 screen = fw::IUtils::GetScreen(node()->root());
    // On a screen 1334 high the message area gets 1334 - 106 - 200 = 1028.
    _size = {chat::kDesignWidth, screen.y - chat::kBottomBarHeight - chat::kTopBarHeight};
    if (eng::Node* frame = TalkFrame.get()) frame->setSize(_size);
}

// The steps build on each other. SizeTalkFrame sets _size before a height is compared with it,
// setupMessages prepares the list before BuildBubbles adds rows, and BuildBubbles reports the
// newest line as shown before UpdateChooseFrame asks whether the role waits for the player. Run it
// once per screen, as a second run would add the observers and button events again.
void ChatView::Open() {
    // 1. The message area closes the reply panel when the player drags it.
    if (eng::Node* frame = TalkFrame.get()) {
        auto* h = frame->getComponent<ScrollViewHandler>();
        if (!h) h = frame->addComponent<ScrollViewHandler>();
        eng::Weak<ChatView> self(this);
        h->OnBeginDragCallback = [self] {
            if (ChatView* v = self.get()) v->MoveChooseFrame(0, false);
        };
    }
    // 2. Size the area and hide the reply panel.
    ScrollToBottom(kMoveTime);
    SizeTalkFrame();
    if (eng::Node* tips = replyNowTips.get()) tips->setActive(false);
    _chooseFrameState = ChooseFrameState::Hide;
    if (eng::Node* f = chooseFrame.get())
        eng::Tweens::moveTo(f, _hideChooseFramPos, kMoveTime)->withEase(eng::Ease::Linear)->guard(this);
    eng::Node* c = content();
    if (c && TalkFrame.get() && c->size().y > _size.y)
        eng::Tweens::moveYTo(TalkFrame.get(), chat::kViewListY[0], kMoveTime)->withEase(eng::Ease::Linear)->guard(this);
    // 3. Second chance.
    SetSecondVisible();
    // 4. Title and score.
    if (auto* t = role_name.get() ? role_name->getComponent<eng::Text>() : nullptr)
        t->text = roleConfig() ? roleConfig()->name : "";
    TalkListData* talk = talkData();
    const TalkContent* cfg = talkConfig();
    SetProgress(talk ? talk->Lover : 0, cfg ? cfg->all_score : 0);
    // 5. Reply buttons.
    if (eng::Node* list = choices.get())
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* b = list->child(i)->getComponent<fw::BaseButton>())
                b->AddEvent(fw::Listener::fromLambda(this, [this, i](eng::Node*) { OnChoose(i); }));
    // 6, 7. Bubbles and replies.
    setupMessages();
    BuildBubbles();
    UpdateChooseFrame();
    // 8. Events and buttons.
    RegisterObserver(fw::Listener::bind(this, &ChatView::OnRoleReplyTalk));
    RegisterObserver(fw::Listener::bind(this, &ChatView::OnPlayerReplyTalk));
    RegisterObserver(fw::Listener::bind(this, &ChatView::OnUpdateChatProgress));
    wireButton(btnClose, &ChatView::OnClickClose);
    wireButton(btnReplyNow, &ChatView::OnClickReplyNow);
    wireButton(btnReply, &ChatView::OnClickReply);
    wireButton(btnCloseTalk, &ChatView::OnClickCloseTalk);
    wireButton(btn_second, &ChatView::OnClickSecond);
    if (isFinishedTalking)
        if (eng::Node* w = replayWaitNode.get()) w->setActive(true);
    // Called directly as well, so that the texts, the price and the buttons are right before the
    // timer first fires.
    RefreshWait();
    if (auto* js = fw::JobScheduler::Instance()) js->schedule(fw::Listener::bind(this, &ChatView::RefreshWait), 1.0f);
    ShowPanelIfAway();
    // 9. The main menu steps aside while a chat is open.
    if (auto* vm = fw::ViewMgr::Instance()) vm->CloseViewById(VID::MainMenu);
    _opened = true;
}

// Gives the node a BaseButton when the template has none on it. A field the template left empty is
// passed over, so a screen may lack some of these buttons.
void ChatView::wireButton(const eng::Weak<eng::Node>& n, void (ChatView::*method)(eng::Node*)) {
    eng::Node* node = n.get();
    if (!node) return;
    auto* b = node->getComponent<fw::BaseButton>();
    if (!b) b = node->addComponent<fw::BaseButton>();
    b->AddEvent(fw::Listener::bind(this, method));
}

// The bar shows lover as a share of allScore: 30 of 120 fills 0.25, and a total of 0 or less
// leaves it empty instead of dividing by it. Colour and sprite follow the score itself, from 50
// up, whatever the total is. The label shows the plain score.
void ChatView::SetProgress(int lover, int allScore) {
    eng::Node* img = _progressImg.get();
    if (auto* image = img ? img->getComponent<eng::Image>() : nullptr) {
        image->fillAmount = allScore > 0 ? static_cast<float>(lover) / static_cast<float>(allScore) : 0.0f;
        const bool high = lover >= kHighScore;
        image->color = high ? kHighColor : kLowColor;
        if (high && progressHighSprite) image->sprite = progressHighSprite;
        if (!high && progressLowSprite) image->sprite = progressLowSprite;
    }
    if (auto* t = _progressLbl.get() ? _progressLbl->getComponent<eng::Text>() : nullptr) t->text = std::to_string(lover);
}

std::string ChatView::lineText(const TalkList& line) const {
    UserData* u = user();
    return u ? u->LineText(line) : line.talk;
}

// In a group chat the picture and the name come from the line, since the speaker changes;
// otherwise they come from the role's config, and the name is empty without one.
LeftConfig ChatView::leftConfigFor(const TalkList& line, const std::string& time) const {
    LeftConfig cfg;
    const RoleCfgData* role = roleConfig();
    const bool group = role && role->group;
    const std::string pic = group ? line.res_id : (role ? role->res_id : "");
    cfg.image_icon = "/Profile/r/" + pic + ".png";
    cfg.label_name = group ? line.name : (role ? role->name : "");
    cfg.label_talk = lineText(line);
    cfg.label_time = time;
    cfg.audio_id = line.audioid;
    cfg.audio_time = line.audiotime;
    return cfg;
}

// Turns the whole record into rows without building a node for them; the single refresh at the end
// builds those near the visible part. Building while adding would make bubbles that the refresh
// then drops.
void ChatView::BuildBubbles() {
    TalkListData* talk = talkData();
    const TalkContent* cfg = talkConfig();
    if (!talk || !cfg) return;
    // 1, 2. One bubble per delivered line, and the player's reply after it.
    for (const TalkRecordData& rec : talk->TalkRecord) {
        // A record whose index has no line in the config is skipped together with its reply.
        const TalkList* line = chat::lineOf(*cfg, rec.Index);
        if (!line) continue;
        if (line->system)
            AddSystemNotice(lineText(*line), false);
        else
            AddRoleBubble(leftConfigFor(*line, rec.RoleTime), false);
        // A Choose of -1 means the player has not answered this line yet.
        if (rec.Choose != -1)
            if (const ChooseList* reply = chat::replyOf(*cfg, rec.Index, rec.Choose))
                AddPlayerBubble(RightConfig{reply->talk, rec.PlayerTime}, false);
    }
    _messages.refresh();
    // 3.
    ScrollToBottom(kMoveTime);
    // 4. A talk is finished once its last line has been answered.
    if (const TalkRecordData* last = lastRecord()) isFinishedTalking = chat::isFinished(*cfg, *last);
    // 5, 6. The record takes the newest line as shown: the role waits, or types on.
    if (UserData* u = user()) u->OpenChat(role_id, talk_id);
}

// Ends what OpenChat began in BuildBubbles. onDestroyed makes the same call, so CloseChat can run
// twice for one chat.
void ChatView::BeforeClose() {
    if (UserData* u = user()) u->CloseChat(role_id, talk_id);
}

// Removes what would still call into this view: the jobs scheduled for it and the end-of-frame
// hook. A hook id of 0 stands for none, which is also what setupMessages tests before adding one.
void ChatView::onDestroyed() {
    if (auto* js = fw::JobScheduler::Instance()) js->unScheduleAllByTarget(this);
    if (_messagesHook) eng::Engine::removeSystem(_messagesHook);
    _messagesHook = 0;
    // A chat destroyed without closing (the scene changed) is no longer open either.
    if (UserData* u = user()) u->CloseChat(role_id, talk_id);
    IView::onDestroyed();
}

// Makes a bubble node under the scroll content, active and at normal scale whatever the template's
// root says. Null when the content or the template is missing, and the row then stays without a
// bubble.
eng::Node* ChatView::instantiate(int which) {
    eng::Node* c = content();
    const auto& t = _templates[which];
    if (!c || !t) return nullptr;
    eng::Node* n = eng::TemplateLoader::instantiate(*t, c);
    if (!n) return nullptr;
    n->setActive(true);
    n->localScale = {1, 1, 1};
    return n;
}

// The row needs a height now, because its bubble may be built much later or not at all. heightFor
// follows the same rules as the bubble's fill, so the two must change together. The result is null
// whenever no bubble was built.
eng::Node* ChatView::AddRoleBubble(const LeftConfig& cfg, bool buildNow) {
    ChatRow row;
    row.kind = ChatRow::Kind::Role;
    row.left = cfg;
    row.height = ChatRoleBubble::heightFor(cfg, templateHeight(Left));
    return addRow(std::move(row), buildNow);
}

eng::Node* ChatView::AddPlayerBubble(const RightConfig& cfg, bool buildNow) {
    ChatRow row;
    row.kind = ChatRow::Kind::Player;
    row.right = cfg;
    row.height = ChatPlayerBubble::heightFor(cfg, templateHeight(Right));
    return addRow(std::move(row), buildNow);
}

eng::Node* ChatView::AddSystemNotice(const std::string& text, bool buildNow) {
    ChatRow row;
    row.kind = ChatRow::Kind::System;
    row.notice = text;
    // A notice is given the template's height whatever the length of its text.
    row.height = templateHeight(System);
    return addRow(std::move(row), buildNow);
}

// Use false when adding many rows ahead of one refresh. With true the bubble is returned, or null
// when the end of the talk is too far from the visible part.
eng::Node* ChatView::addRow(ChatRow row, bool buildNow) {
    if (!buildNow) {
        _messages.add(std::move(row));
        return nullptr;
    }
    return _messages.append(std::move(row));
}

// Gives 0 for a slot out of range or a template that failed to load. Inside this class the name
// hides the function of the same name in the chat namespace, hence the qualified call below.
float ChatView::templateHeight(int which) const {
    if (which < 0 || which >= static_cast<int>(std::size(_templates))) return 0;
    const auto& t = _templates[which];
    // A height no bubble can have is none: the row is measured from its text alone.
    return t ? chat::templateHeight(t->json) : 0;
}

// Connects the message list to the scroll content and to its parent, which serves as the visible
// window. A drag or a tween can move the content in any frame, so the hook refreshes the list at
// the end of each one. Both callbacks hold the view weakly.
void ChatView::setupMessages() {
    eng::Node* c = content();
    eng::Weak<ChatView> self(this);
    _messages.setup(c, c ? c->parent() : nullptr, [self](const ChatRow& row) -> eng::Node* {
        ChatView* v = self.get();
        return v ? v->buildBubble(row) : nullptr;
    });
    // After the frame's scrolling and tweens, before the layout pass.
    if (!_messagesHook)
        _messagesHook = eng::Engine::addSystem(eng::Phase::EndOfFrame, [self] {
            if (ChatView* v = self.get()) v->_messages.refresh();
        });
}

eng::Node* ChatView::buildBubble(const ChatRow& row) {
    // The switch has no default, so a compiler that checks enum switches can point out a new kind
    // that is not handled here. The null after it covers a value outside the enum.
    switch (row.kind) {
        case ChatRow::Kind::Role: return buildRoleBubble(row.left);
        case ChatRow::Kind::Player: return buildPlayerBubble(row.right);
        case ChatRow::Kind::System: return buildSystemNotice(row.notice);
    }
    return nullptr;
}

namespace {
// Keeps the list of built bubbles of one kind free of those the message list dropped.
void keepBuilt(std::vector<eng::Weak<eng::Node>>& list, eng::Node* n) {
    // The weak reference of a dropped bubble reads null. Without this step the list would grow
    // each time a row scrolls out of reach and is built again.
    list.erase(std::remove_if(list.begin(), list.end(), [](const eng::Weak<eng::Node>& w) { return !w.get(); }), list.end());
    list.emplace_back(n);
}
}  // namespace

eng::Node* ChatView::buildRoleBubble(const LeftConfig& cfg) {
    eng::Node* n = instantiate(Left);
    if (!n) return nullptr;
    auto* b = n->getComponent<ChatRoleBubble>();
    // The template may already carry the component; adding it only when it is absent leaves one
    // per bubble.
    if (!b) b = n->addComponent<ChatRoleBubble>();
    b->fill(cfg, this);
    keepBuilt(left_talk_sprite_list, n);
    return n;
}

eng::Node* ChatView::buildPlayerBubble(const RightConfig& cfg) {
    eng::Node* n = instantiate(Right);
    if (!n) return nullptr;
    auto* b = n->getComponent<ChatPlayerBubble>();
    if (!b) b = n->addComponent<ChatPlayerBubble>();
    b->fill(cfg);
    // The player's own portrait follows the rank.
    if (eng::Node* icon = n->find("icon")) {
        UserData* u = user();
        // A rank below 1, or no user data, uses the picture of rank 1: the path is then /z/z1.png.
        const int level = std::max(1, u ? u->GetRoleLevel() : 1);
        eng::Weak<eng::Node> ref(icon);
        LoadPortrait("/z/z" + std::to_string(level) + ".png", [ref](const eng::SpritePtr& s) {
            if (eng::Node* i = ref.get())
                if (auto* img = i->getComponent<eng::Image>()) {
                    img->sprite = s;
                    img->color = eng::Color{1, 1, 1, 1};
                }
        });
    }
    keepBuilt(right_talk_sprite_list, n);
    return n;
}

eng::Node* ChatView::buildSystemNotice(const std::string& text) {
    eng::Node* n = instantiate(System);
    if (!n) return nullptr;
    auto* b = n->getComponent<ChatSystemBubble>();
    if (!b) b = n->addComponent<ChatSystemBubble>();
    b->fill(text);
    return n;
}

// A portrait already in the cache is handed over inside the call, so handle has to be ready to run
// before this returns. The cache saves a load each time scrolling builds a bubble again.
void ChatView::LoadPortrait(const std::string& path, std::function<void(const eng::SpritePtr&)> handle) {
    if (auto it = _portraits.find(path); it != _portraits.end()) {
        handle(it->second);
        return;
    }
    eng::Weak<ChatView> self(this);
    LoadImage(fw::CustomBundle::ProfilePicture, path, [self, path, handle = std::move(handle)](const eng::SpritePtr& s) {
        // Two bubbles can ask for the same path before the first load ends. emplace then keeps the
        // sprite already stored, while each handle gets the one from its own load.
        if (ChatView* v = self.get()) v->_portraits.emplace(path, s);
        handle(s);
    });
}

// A normalized position of 0 is the bottom of the content, so the tween ends there even if a new
// bubble makes the content taller on the way. The scroll view is reached through a weak reference
// on each step.
void ChatView::ScrollToBottom(float duration) {
    eng::ScrollView* sv = scrollView();
    if (!sv) return;
    eng::Weak<eng::ScrollView> ref(sv);
    eng::Tweens::value<float>(
        [ref] { return ref.get() ? ref.get()->verticalNormalizedPosition() : 0.0f; },
        [ref](float v) {
            if (eng::ScrollView* s = ref.get()) s->setVerticalNormalizedPosition(v);
        },
        0.0f, duration)
        ->withEase(eng::Ease::InOutQuad)
        ->boundTo(TalkFrame.get())
        ->guard(this);
}

// ---- The reply panel ----

void ChatView::UpdateChooseFrame() {
    eng::Node* list = choices.get();
    const TalkRecordData* rec = lastRecord();
    const TalkList* line = lastLine();
    // Without a current line there are 0 replies, and the rows keep the text they had.
    const int count = line ? static_cast<int>(line->choose_list.size()) : 0;
    if (list) {
        for (int i = 0; i < list->childCount(); ++i) {
            eng::Node* child = list->child(i);
            // Switched on again first, because the help may have hidden this row for an earlier
            // line.
            child->setActive(true);
            if (i >= count || !rec) continue;  // the panel's height hides rows beyond the replies
            const ChooseList& reply = line->choose_list[static_cast<std::size_t>(i)];
            if (eng::Node* label = child->find("Text"))
                if (auto* t = label->getComponent<eng::Text>()) t->text = reply.talk;
            // A hidden row keeps its place among the children, so the rows that remain still pass
            // the right reply index to OnChoose.
            if (chat::hiddenByHelp(reply.score, *rec)) child->setActive(false);
        }
    }
    // The replies are voiced only when the player can answer now. The key is made of role, talk
    // and line index, such as 3/12/5, and the empty entries keep the later replies at their own
    // positions.
    if (rec && line && count > 0 && roleWaitsForPlayer()) {
        std::vector<std::string> offered;  // a reply the help took away is said as nothing
        for (const ChooseList& reply : line->choose_list) offered.push_back(chat::hiddenByHelp(reply.score, *rec) ? "" : reply.talk);
        chat::voiceReplies(std::to_string(role_id) + "/" + std::to_string(talk_id) + "/" + std::to_string(rec->Index), offered);
    }
    // An open panel moves to fit the new number of replies; a closed one stays closed until
    // something opens it.
    if (extNum() != 0) MoveChooseFrame(count, false);
}

// Moves the reply panel and the message area to their places for n rows, with n held to 0..3 and 0
// closing the panel. Two rows put the panel at -35 and the area at 325. The handler's ext_num is
// set first, because SetHelpIconVisible reads it through extNum.
void ChatView::MoveChooseFrame(int n, bool canshow) {
    n = chat::rowsIndex(n);
    if (ChooseFrameHandler* h = frameHandler()) h->ext_num = n;
    if (n == 0) {
        SetHelpIconVisible(true);
        _chooseFrameState = ChooseFrameState::Hide;
    } else {
        _chooseFrameState = ChooseFrameState::Show;
    }
    if (eng::Node* f = chooseFrame.get()) {
        eng::Weak<ChatView> self(this);
        // Stops a move still under way from an earlier call, or two tweens would pull the panel to
        // different heights.
        eng::Tweens::killTweensOf(f);
        eng::Tweens::moveYTo(f, chat::kChooseFrameY[static_cast<std::size_t>(n)], kMoveTime)
            ->withEase(eng::Ease::Linear)
            ->onComplete([self, n, canshow] {
                if (ChatView* v = self.get()) {
                    // SetWaitNodeVisible has to come second: it hides the help icon again when it
                    // is not the player's turn, whatever the first call decided.
                    v->SetHelpIconVisible(n == 0 || canshow);
                    v->SetWaitNodeVisible();
                }
            })
            ->guard(this);
    }
    eng::Node* c = content();
    // The area moves only when the content is taller than the area less 300: with an area of 1028,
    // above 728. A shorter talk is left where it stands.
    if (c && TalkFrame.get() && c->size().y > _size.y - 300)
        eng::Tweens::moveYTo(TalkFrame.get(), chat::kViewListY[static_cast<std::size_t>(n)], kMoveTime)
            ->withEase(eng::Ease::Linear)
            ->guard(this);
}

// Works out the icon from the newest record and the panel's row count; with no record the icon is
// left as it is.
void ChatView::SetHelpIconVisible(bool canshow) {
    eng::Node* icon = helpIcon();
    const TalkRecordData* rec = lastRecord();
    if (!icon || !rec) return;
    bool show;
    const TalkContent* cfg = talkConfig();
    const int endIndex = cfg ? cfg->end_index : 0;
    if (extNum() != 0 && roleWaitsForPlayer() && rec->IsHelp == 0 && rec->Index <= endIndex - 1 && showsCurrentTalk())
        show = true;
    else if (rec->IsHelp2 == 1)
        show = false;
    else
        show = !canshow;
    // Overrides the cases above: with one reply or none there is nothing to choose between.
    const TalkList* line = lastLine();
    if (!line || line->choose_list.size() <= 1) show = false;
    icon->setActive(show);
}

// The wait node shows while the role is due to write, and also when this is not the role's current
// talk. It goes when the player's turn comes.
void ChatView::SetWaitNodeVisible() {
    eng::Node* wait = replayWaitNode.get();
    if (!roleWaitsForPlayer() || !showsCurrentTalk()) {
        if (wait) wait->setActive(true);
        if (eng::Node* icon = helpIcon()) icon->setActive(false);
        return;
    }
    if (wait) wait->setActive(false);
    // For the first entry of Config::FirstRole the button to hurry the role is switched off at the
    // player's turn, and this class does not switch it on again.
    if (role_id == Config::FirstRole[0])
        if (eng::Node* b = btnReplyNow.get()) b->setActive(false);
}

// Once a second while the chat is open: the second chance follows the wait as it runs down, and
// the waiting panel says the role is typing, or, away until a later hour of the story (a long
// wait), counts down to her next line.
void ChatView::RefreshWait() {
    SetSecondVisible();
    SetWaitNodeVisible();
    // Done before the label is looked up, so a template without that label still gets a current
    // price.
    RefreshHurryPrice();
    eng::Text* label = typingLbl.get() ? typingLbl->getComponent<eng::Text>() : nullptr;
    if (!label) return;
    const std::int64_t left = awaySeconds();
    label->text = left > 0 ? TextStrUtils::Format(TextStrUtils::GetString(kAwayText),
                                                  {roleConfig() ? roleConfig()->name : "", fw::TimeUtils::SecondToHourStr(left)})
                           : TextStrUtils::GetString(kTypingText);
}

void ChatView::RefreshHurryPrice() {
    RoleData* r = roleData();
    const std::int64_t left = r ? r->NextTime - fw::TimeUtils::GetTimeBySecond() : 0;
    // The price is kept as shown because OnClickReplyNow pays this value. Working it out afresh at
    // the tap could charge something other than what the button said.
    _shownHurryPrice = chat::hurryPrice(left);
    eng::Node* button = btnReplyNow.get();
    eng::Node* cost = button ? button->find("Cost") : nullptr;
    if (eng::Text* label = cost ? cost->getComponent<eng::Text>() : nullptr) label->text = std::to_string(_shownHurryPrice);
}

// Seconds until the role's next line, but only for its current talk, while it is the role's turn
// and the wait is longer than kLongWait. Shorter waits return 0 and are shown as typing, so a
// result is either 0 or above kLongWait.
std::int64_t ChatView::awaySeconds() const {
    RoleData* r = roleData();
    const std::int64_t left = r ? r->NextTime - fw::TimeUtils::GetTimeBySecond() : 0;
    const bool away = r && r->State == RoleState::reply && r->CurTalkId == talk_id && left > chat::kLongWait;
    return away ? left : 0;
}

// A role away for hours: the panel opens on its own to say when she writes again.
void ChatView::ShowPanelIfAway() {
    // Three rows is the highest position of the panel, the same one OnClickReply uses to show the
    // waiting text.
    if (awaySeconds() > 0) MoveChooseFrame(3, false);
}

void ChatView::SetSecondVisible() {
    eng::Node* second = btn_second.get();
    if (!second) return;
    RoleData* r = roleData();
    const std::int64_t now = fw::TimeUtils::GetTimeBySecond();
    // The wait must be longer than 3 seconds: with 4 left the button shows, with 3 it is hidden.
    // The once-a-second refresh therefore takes it away shortly before the role writes.
    second->setActive(r && r->NextTime - now > kSecondChanceWait && r->State == RoleState::reply && r->CurTalkId == talk_id);
}

// Tells whether reply i goes through the dialog before it counts. A missing record, talk or config
// means no, and OnChoose then records the reply directly.
bool ChatView::offersTakeBack(int i) const {
    const TalkRecordData* rec = lastRecord();
    TalkListData* talk = talkData();
    const TalkContent* cfg = talkConfig();
    return rec && talk && cfg && chat::offersTakeBack(*cfg, *talk, role_id, rec->Index, i);
}

// The argument i is the row's position under choices, which UpdateChooseFrame fills in the order
// of choose_list, so it serves as the reply index as well.
void ChatView::OnChoose(int i) {
    const TalkRecordData* rec = lastRecord();
    UserData* u = user();
    if (!rec || !u) return;
    // Copied out before anything else runs: recording the reply changes the record that rec points
    // into, and the dialog's callback runs after this method has returned.
    const int index = rec->Index;
    const int role = role_id, talk = talk_id;
    if (offersTakeBack(i)) {
        // The reply is recorded only if the player keeps it in the dialog.
        fw::Callback keep = [role, talk, index, i] {
            // The callback carries ids and no pointer to the view, so it still records the reply
            // if this screen has closed before the player decides.
            if (UserData* d = user()) d->ChatReplyRecord(role, talk, index, i);
        };
        if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::ChatAgain, VID::ChatView, fw::Args{role, talk, keep});
        return;
    }
    u->ChatReplyRecord(role, talk, index, i);
}

// ---- Buttons ----

void ChatView::toastTalkOver() {
    if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{TextStrUtils::GetString(kTalkOverText)});
}

// The chat does not close itself here. The main menu opens and receives a callback that closes the
// chat; the callback holds the view weakly in case the chat is gone by then.
void ChatView::OnClickClose(eng::Node*) {
    NotifyObserver(events::DisplayObject{true});
    eng::Weak<ChatView> self(this);
    fw::Callback closeChat = [self] {
        if (ChatView* v = self.get()) v->CloseView();
    };
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::MainMenu, VID::ChatView, fw::Args{closeChat});
}

void ChatView::OnClickReplyNow(eng::Node*) {
    if (isFinishedTalking) {
        toastTalkOver();
        return;
    }
    UserData* u = user();
    if (!u) return;
    // A tap that comes before the first refresh still pays the price of the wait as it stands.
    if (_shownHurryPrice == 0) RefreshHurryPrice();
    // Passes the price the player saw. A false result has two causes, told apart below by
    // comparing the player's gold with that price: enough gold means the price was out of date.
    if (!u->HurryChat(role_id, talk_id, _shownHurryPrice)) {
        // A wait begun since the last refresh asks more: the button shows the new price and the
        // next tap pays it. Otherwise the gold is short.
        if (u->GetGold() >= _shownHurryPrice) {
            RefreshHurryPrice();
            return;
        }
        if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::NotEnoughCash, VID::ChatView);
        return;
    }
    // Logged after the payment went through; the refused taps have returned above.
    fw::FBUtils::LotEvent("useGoldChat", false);
    // Paying changes the wait, so the second chance is checked at once instead of at the next
    // refresh.
    SetSecondVisible();
}

// One button with several uses, tested in this order: a talk whose final question is answered
// gives a toast, a visible help icon starts a rewarded video, and otherwise the tap opens or
// closes the panel. Without a record or config the tap does nothing.
void ChatView::OnClickReply(eng::Node*) {
    const TalkRecordData* rec = lastRecord();
    const TalkList* line = lastLine();
    const TalkContent* cfg = talkConfig();
    if (!rec || !cfg) return;
    // The final question answered: nothing more to say in this talk.
    if (chat::finalAnswered(*cfg, *rec)) {
        toastTalkOver();
        return;
    }
    const int count = line ? static_cast<int>(line->choose_list.size()) : 0;
    eng::Node* icon = helpIcon();
    if (icon && icon->activeSelf()) {
        if (count == 1) return;
        eng::Weak<ChatView> self(this);
        // The help is granted in the callback, which acts only while this screen still exists.
        fw::AdsUtils::ShowRewardVideo(AdType::Any, [self] {
            if (ChatView* v = self.get()) v->OnHelpGranted();
        });
        return;
    }
    // An open panel closes. A closed one opens at 3 rows while the wait node shows, and otherwise
    // at one row per reply: 2 replies open it at 2 rows, and 0 leave it closed.
    if (extNum() != 0)
        MoveChooseFrame(0, false);
    else if (replayWaitNode.get() && replayWaitNode->activeSelf())
        MoveChooseFrame(3, false);
    else
        MoveChooseFrame(count, false);
    if (count == 1 && icon) icon->setActive(false);
}

void ChatView::OnHelpGranted() {
    fw::FBUtils::LotEvent("ad_btnReply", false);
    // Marked in the record first, because UpdateChooseFrame reads the record to decide which
    // replies to hide.
    if (UserData* u = user()) u->SetTalkRecordHelp(role_id, talk_id, 1);
    UpdateChooseFrame();
    SetHelpIconVisible(false);
}

void ChatView::OnClickCloseTalk(eng::Node*) { MoveChooseFrame(0, false); }

void ChatView::OnClickSecond(eng::Node*) {
    eng::Weak<ChatView> self(this);
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [self] {
        if (ChatView* v = self.get()) v->OnSecondGranted();
    });
}

// The record is changed before the button is worked out again, since SetSecondVisible reads the
// role's state and NextTime from it.
void ChatView::OnSecondGranted() {
    fw::FBUtils::LotEvent("ad_btnSecond", false);
    if (UserData* u = user()) u->UseSecondChance(role_id, talk_id);
    SetSecondVisible();
}

// ---- Events ----
// The record has already applied every rule when these arrive: they only draw.

void ChatView::OnRoleReplyTalk(const events::RoleTalkReply& e) {
    const TalkContent* cfg = talkConfig();
    // The event is sent for whichever role and talk moved on, so lines that belong to another chat
    // are dropped here.
    if (e.roleId != role_id || e.talkId != talk_id || !cfg) return;
    const TalkList* line = chat::lineOf(*cfg, e.index);
    if (!line) return;
    playEffect(SFXID::message);
    // A system line, or a role without a config, is voiced under an empty name.
    chat::voiceLine(line->system || !roleConfig() ? "" : roleConfig()->name, line->talk);
    if (line->system) {
        AddSystemNotice(lineText(*line));
    } else if (eng::Node* b = AddRoleBubble(leftConfigFor(*line, e.time))) {
        // A line added while the player has scrolled far up has no bubble yet, so b is null and
        // nothing is typed. When the row is built later, fill sets its full text.
        if (auto* bubble = b->getComponent<ChatRoleBubble>()) bubble->typeText();
    }
    ScrollToBottom(kMoveTime);
    UpdateChooseFrame();
    RefreshWait();  // the waiting panel, the second chance and the panel's line
    ShowPanelIfAway();
}

void ChatView::OnPlayerReplyTalk(const events::PlayerTalkReply& e) {
    if (e.roleId != role_id || e.talkId != talk_id) return;
    // The reply's text and time come from the event, so nothing is read back from the record here.
    AddPlayerBubble(RightConfig{e.text, e.time});
    ScrollToBottom(kMoveTime);
    MoveChooseFrame(0, false);
    SetSecondVisible();
    auto* vm = fw::ViewMgr::Instance();
    // Tested before isFinal, so a reply in the middle of a talk can open the rewards too.
    if (e.offersRewards && vm) vm->OpenView(VID::Rewards, VID::ChatView);
    if (!e.isFinal) return;
    // A lost talk opens ChatFail and leaves the chat in place. A won one opens the menu and what
    // belongs above it, then closes the chat.
    if (!e.won) {
        playEffect(SFXID::lose);
        fw::AdsUtils::ShowInsert(AdType::Any);
        if (vm) vm->OpenView(VID::ChatFail, VID::ChatView, fw::Args{role_id, talk_id, false});
    } else {
        playEffect(SFXID::susscess);
        if (vm) vm->OpenView(VID::MainMenu, VID::HomePage);
        // The level-up scene opens after the menu, so that it draws above it in their layer.
        if (vm && e.rankGained) vm->OpenView(VID::LevelUpAni, VID::ChatView);
        // An ending's card comes last, above the menu: the story is over until it begins again.
        if (vm && e.ending > 0) vm->OpenView(VID::EndingCard, VID::ChatView, fw::Args{e.ending});
        else fw::AdsUtils::ShowInsert(AdType::Any);
        CloseView();
    }
}

// Redraws the score and makes the label's parent pulse: up to 1.1 and back to 1.0, 0.2 seconds
// each way.
void ChatView::OnUpdateChatProgress(const events::ChatProgress& e) {
    if (e.roleId != role_id) return;
    SetProgress(e.lover, e.allScore);
    eng::Node* label = _progressLbl.get();
    if (eng::Node* parent = label ? label->parent() : nullptr) {
        // A pulse still running is ended first, or two sequences would scale the same node at
        // once.
        eng::Tweens::killTweensOf(parent, true);
        auto seq = eng::Tweens::sequence();
        seq->append(eng::Tweens::scaleTo(parent, 1.1f, kMoveTime));
        seq->append(eng::Tweens::scaleTo(parent, 1.0f, kMoveTime));
        seq->guard(this);
    }
}

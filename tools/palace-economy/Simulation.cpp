#include "tools/palace-economy/Simulation.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/SettingsStore.h"
#include "framework/core/IManagerBase.h"
#include "framework/events/ObserverMgr.h"
#include "framework/records/CacheUtils.h"
#include "framework/time/TimeUtils.h"
#include "game/config/RoleState.h"
#include "game/datas/ChatRules.h"
#include "game/datas/LotteryRules.h"
#include "game/datas/PalaceRules.h"
#include "game/datas/RewardRules.h"
#include "game/excel/TextStringData.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/dialogs/Rewards.h"

namespace economy {
namespace fs = std::filesystem;

std::vector<Style> standardStyles() {
    return {
        {"best replies, free rewards", true, false},
        {"best replies, videos", true, true},
        {"average replies, free rewards", false, false},
        {"average replies, videos", false, true},
    };
}

namespace {

// 2026-03-02 00:00 UTC; the player is in UTC+8 and plays from 20:00 local each evening.
constexpr std::int64_t kFirstMidnightUtcMs = 1772409600000LL - 8 * 3600 * 1000LL;
constexpr std::int64_t kSessionStartSeconds = 20 * 3600;
constexpr std::int64_t kDaySeconds = 24 * 3600;
// Waits longer than this are worth a video to the players who watch them.
constexpr std::int64_t kWaitWorthAVideo = 10 * 60;
// Gold a player keeps back for replies and a retry rather than spend it on a hurry.
constexpr int kGoldKeptForReplies = 20;
// Gold a player keeps before buying styles with it.
constexpr int kGoldKeptBeforeStyles = 100;

// A store of its own in a fresh folder (in memory when /dev/shm is there), and the services
// the player record needs; all gone when the world ends.
class World {
public:
    explicit World(const Content& content) {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::random_device rd;
        dir = base / ("palace-economy-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
        eng::World::get().clear();
        eng::Log::clear();
        auto c = std::make_unique<eng::VirtualClock>(kFirstMidnightUtcMs + kSessionStartSeconds * 1000, 8 * 60);
        clock = c.get();
        eng::Clock::install(std::move(c));
        ok = settings.open((dir / "data").string());
        fw::CacheUtils::setStore(&settings);
        fw::ObserverMgr::Create();
        DataMgr::Create()->setRecords(content.main, TextStringData{}, content.house);
    }
    ~World() {
        fw::IManagerBase::terminateAll();
        eng::World::get().clear();
        fw::CacheUtils::setStore(nullptr);
        settings.close();
        eng::Clock::install(std::make_unique<eng::SystemClock>());
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Starts the game: the records load from the store, as at every launch.
    bool launch() {
        if (!UserSaveUtil::Instance()) UserSaveUtil::Create();
        return UserSaveUtil::Instance()->InitSaveLocalData();
    }
    void goTo(int day, std::int64_t secondOfDay) {
        clock->set(kFirstMidnightUtcMs + ((day - 1) * kDaySeconds + secondOfDay) * 1000);
    }

    fs::path dir;
    eng::SettingsStore settings;
    eng::VirtualClock* clock = nullptr;
    bool ok = false;
};

class Player {
public:
    Player(const Content& content, const Style& style, const Settings& settings)
        : _content(content), _style(style), _settings(settings), _rng(settings.seed) {
        _result.style = style;
    }

    Result play() {
        World world(_content);
        if (!world.ok || !world.launch()) {
            _result.stuck = "the simulated store could not be opened";
            return _result;
        }
        _result.ranks.push_back({user().GetRoleLevel(), 1, user().GetGold(), user().GetCoin()});
        int idleDays = 0;
        for (int day = 1; day <= _settings.maxDays && !_result.finished; ++day) {
            world.goTo(day, kSessionStartSeconds);
            if (day > 1 && !world.launch()) {
                _result.stuck = "the records did not load on day " + std::to_string(day);
                break;
            }
            _day = day;
            _videosToday = 0;
            const int wonBefore = _result.talksWon;
            const int repliesBefore = _replies;
            playSession(world);
            _result.days = day;
            idleDays = (_result.talksWon == wonBefore && _replies == repliesBefore) ? idleDays + 1 : 0;
            if (idleDays >= 3) {
                _result.stuck = "no reply for three days: " + _blocked;
                break;
            }
        }
        _result.coinsLeft = user().GetCoin();
        if (!_result.finished && _result.stuck.empty()) _result.stuck = "not finished in " + std::to_string(_settings.maxDays) + " days";
        return _result;
    }

private:
    UserData& user() { return *UserSaveUtil::user(); }

    void earn(int gold) {
        if (gold <= 0) return;
        user().AddGold(gold);
        _result.goldEarned += gold;
    }
    bool watchVideo() {
        if (!_style.videos || _videosToday >= _settings.videosPerDay) return false;
        ++_videosToday;
        ++_result.videos;
        return true;
    }

    // The free rewards the game offers at the start of a day: the sign-in days reached and the
    // gold wheel's free first spin, then the palace tasks the coins pay.
    void startOfDay() {
        int signIn = 0;
        for (int k = 1; k <= std::min(_day, static_cast<int>(rewards::kSignInGold.size())); ++k) {
            if (user().GetSignData(k)) continue;
            user().SetSignData(k);
            signIn += rewards::kSignInGold[static_cast<std::size_t>(k - 1)];
        }
        earn(signIn);
        spinGoldWheel(false);
        buildPalace();
    }

    // The gold wheel: its first spin is free, each later one is a video. Players who watch
    // videos keep the day's videos for the chats and spin with what is left at the end of the
    // evening, or when a reply wants gold they do not have.
    void spinGoldWheel(bool withVideos) {
        while (spinOnce(withVideos)) {
        }
    }
    bool spinOnce(bool withVideo) {
        LotteryData* wheel = UserSaveUtil::lottery();
        if (!wheel || !(wheel->GetCount() <= 0 || (withVideo && watchVideo()))) return false;
        wheel->AddCount();
        const int segment = lottery::selectGoldSegment(wheel->GetCount(), _unit(_rng));
        earn(lottery::kGoldPrize[static_cast<std::size_t>(segment)]);
        for (int i = 0; i < lottery::kMilestones; ++i) {
            if (wheel->GetLotteryReward(i) || wheel->GetCount() < lottery::kMilestoneCounts[static_cast<std::size_t>(i)]) continue;
            wheel->SetLotteryReward(i, true);
            earn(lottery::kMilestoneGold[static_cast<std::size_t>(i)]);
        }
        return true;
    }

    // The palace chain in order, as far as the rank opens it, through the record's own palace
    // operations: story steps pay their rewards, tasks take their coins (a colour task is its
    // first style bought).
    void buildPalace() {
        const auto& tasks = _content.house.MapTaskData;
        while (_palaceStep < tasks.size()) {
            const MapTaskData& t = tasks[_palaceStep];
            if (!palace::opensAt(t, user().GetRoleLevel())) return;
            if (t.kind == palace::kStoryStep) {
                const int goldBefore = user().GetGold();
                if (!user().RunPalaceStoryStep(t)) return;
                _result.goldEarned += user().GetGold() - goldBefore;
            } else if (t.kind == palace::Color) {
                const auto& styles = palace::tappedStyles(t);
                if (!user().BuyTaskStyle(t.id, 0, styles.empty() ? std::string() : styles[0], t.AMOUNT)) return;
            } else if (user().BuyPalaceTask(t) != UserData::PalaceBuy::Bought) {
                return;
            }
            ++_palaceStep;
        }
    }

    // The session: one second at a time, the tick delivers lines, the top bar pays the online
    // rewards as their waits run out, and the player answers whatever waits for them.
    void playSession(World& world) {
        startOfDay();
        OnlineData* online = UserSaveUtil::Instance()->GetOnlineData();
        std::int64_t nextOnline = 0;  // seconds into the session the next reward is due
        auto scheduleOnline = [&](std::int64_t from) {
            const int level = online ? online->GetOnlineLevel() : 6;
            nextOnline = level >= 1 && level < static_cast<int>(_content.onlineMinutes.size())
                             ? from + _content.onlineMinutes[static_cast<std::size_t>(level)] * 60
                             : -1;
        };
        scheduleOnline(0);
        _blocked.clear();
        const std::int64_t sessionSeconds = _settings.sessionMinutes * 60LL;
        for (std::int64_t s = 0; s < sessionSeconds && !_result.finished; ++s) {
            _sessionLeft = sessionSeconds - s;
            world.clock->advance(1);
            user().updateTalkRecord();
            if (nextOnline >= 0 && s >= nextOnline) {
                const int level = online->GetOnlineLevel();
                online->SetOnlineLevel(level + 1);
                earn(_content.onlineGold[static_cast<std::size_t>(level)]);
                scheduleOnline(s);
            }
            chat();
        }
        if (_open.roleId) user().CloseChat(_open.roleId, _open.talkId);
        _open = {};
        spinGoldWheel(true);
        buildPalace();
        buyStyles();
    }

    // Once the palace is built, the evening ends in the style panel: locked styles bought with
    // the coins, and with the gold a player can spare.
    void buyStyles() {
        if (_palaceStep < _content.house.MapTaskData.size()) return;
        for (const MapTaskData& t : _content.house.MapTaskData) {
            const auto& styles = palace::tappedStyles(t);
            if (styles.size() < 2 || !user().GetTaskDataFormList(t.id)) continue;
            for (std::size_t i = 1; i < styles.size(); ++i) {
                const int id = static_cast<int>(i);
                if (!palace::CheckHasAd(user().GetTaskDataFormList(t.id), id)) continue;
                const int goldBefore = user().GetGold();
                if (user().BuyLockedStyle(t.id, id, styles[i], palace::kStyleForCoins)) {
                    ++_result.stylesForCoins;
                } else if (goldBefore >= palace::kStyleForGold.gold + kGoldKeptBeforeStyles &&
                           user().BuyLockedStyle(t.id, id, styles[i], palace::kStyleForGold)) {
                    ++_result.stylesForGold;
                    _result.goldSpent += palace::kStyleForGold.gold;
                }
            }
        }
    }

    struct Open {
        int roleId = 0, talkId = 0;
    };

    // The chat the player is in, or the next one that has something for them.
    void chat() {
        if (!_open.roleId && !openNextChat()) return;
        RoleData* role = user().GetCharaById(_open.roleId);
        TalkListData* data = role ? user().GetTalkById(_open.roleId, _open.talkId) : nullptr;
        const TalkContent* cfg = DataMgr::Instance()->getRoleTalkById(_open.roleId, _open.talkId);
        if (!role || !data || !cfg || data->TalkRecord.empty()) return leaveChat();
        if (role->CurTalkId != _open.talkId) return leaveChat();  // won: the chain moved on
        if (role->State == RoleState::STATE_DEFEAT) return retry();
        if (role->State == RoleState::STATE_END) return leaveChat();
        // A role away until a later hour of the story: a video brings the line now; a break
        // that would outlast the rest of the evening is hurried for gold when the player can
        // spare it; else the player waits.
        const std::int64_t now = fw::TimeUtils::GetTimeBySecond();
        const std::int64_t wait = role->State == RoleState::reply ? role->NextTime - now : 0;
        if (wait > kWaitWorthAVideo && watchVideo()) {
            user().UseSecondChance(_open.roleId, _open.talkId);
            ++_result.hurried;
        } else if (const int price = chat::hurryPrice(wait);
                   _settings.hurryForGold && wait > _sessionLeft && user().GetGold() >= price + kGoldKeptForReplies &&
                   user().HurryChat(_open.roleId, _open.talkId, price)) {
            _result.goldSpent += price;
            ++_result.hurriedGold;
        }
        const TalkRecordData& last = data->TalkRecord.back();
        const TalkList* line = chat::lineOf(*cfg, last.Index);
        if (!line || line->choose_list.empty() || last.Choose != -1) return;
        answer(*cfg, *data, last.Index, *line);
    }

    bool openNextChat() {
        for (const RoleData& r : user().GetRoleList()) {
            if (r.State == RoleState::STATE_DEFEAT) {  // chat() retries it
                _open = {r.RoleId, r.CurTalkId};
                return true;
            }
            if (r.State == RoleState::STATE_END) continue;
            const TalkListData* data = user().GetTalkById(r.RoleId, r.CurTalkId);
            const TalkContent* cfg = DataMgr::Instance()->getRoleTalkById(r.RoleId, r.CurTalkId);
            if (!data || !cfg || data->TalkRecord.empty() || chat::isFinished(*cfg, data->TalkRecord.back())) continue;
            _open = {r.RoleId, r.CurTalkId};
            user().OpenChat(_open.roleId, _open.talkId);
            noteTalkStart();
            return true;
        }
        if (_result.talksWon > 0 && !anyTalkLeft()) {
            _result.finished = true;
            if (!user().GetEndingsReached().empty()) _result.ending = user().GetEndingsReached().back();
        }
        return false;
    }

    bool anyTalkLeft() {
        for (const RoleData& r : user().GetRoleList())
            if (r.State != RoleState::STATE_END) return true;
        return false;
    }

    void leaveChat() {
        user().CloseChat(_open.roleId, _open.talkId);
        _open = {};
    }

    void noteTalkStart() {
        const auto key = std::make_pair(_open.roleId, _open.talkId);
        if (_started.count(key)) return;
        _started.insert(key);
        _result.talks.push_back({_open.roleId, _open.talkId, _day, user().GetGold(), 0});
    }

    void answer(const TalkContent& cfg, const TalkListData& data, int index, const TalkList& line) {
        while (user().GetGold() < 1 && spinOnce(true)) {
        }
        if (user().GetGold() < 1) {
            _blocked = "no gold for talk " + std::to_string(_open.talkId) + " of role " + std::to_string(_open.roleId);
            return;
        }
        int best = 0;
        for (std::size_t i = 1; i < line.choose_list.size(); ++i)
            if (line.choose_list[i].score > line.choose_list[static_cast<std::size_t>(best)].score) best = static_cast<int>(i);
        int choose = best;
        // The average player finds the best reply three times in five, else takes another.
        const int others = static_cast<int>(line.choose_list.size()) - 1;
        if (!_style.bestReplies && others > 0 && _unit(_rng) >= 0.6f) {
            choose = std::uniform_int_distribution<int>(0, others - 1)(_rng);
            if (choose >= best) ++choose;
        }
        const int goldBefore = user().GetGold();
        const int rankBefore = user().GetRoleLevel();
        const bool final = chat::isFinalQuestion(cfg, index);
        const int records = static_cast<int>(data.TalkRecord.size());
        const int role = _open.roleId, talk = _open.talkId;
        user().ChatReplyRecord(role, talk, index, choose);
        const int spent = goldBefore - user().GetGold();
        _result.goldSpent += spent;
        ++_replies;
        for (auto& t : _result.talks)
            if (t.roleId == role && t.talkId == talk) t.spent += spent;
        if (chat::offersRewards(records) && watchVideo()) {
            Rewards::Grant();
            _result.goldEarned += rewards::kRewardsOfferGold;
        }
        if (!final) return;
        RoleData* r = user().GetCharaById(role);
        if (r && r->State == RoleState::STATE_DEFEAT) {
            ++_result.talksLost;
            return;
        }
        ++_result.talksWon;
        answerNewPosts();
        if (user().GetRoleLevel() != rankBefore) {
            _result.ranks.push_back({user().GetRoleLevel(), _day, user().GetGold(), user().GetCoin()});
            buildPalace();  // a new rank opens more of the palace: the player goes to build it
        }
    }

    // A lost talk starts again: for a video, or for the retry's gold; else it waits.
    void retry() {
        if (!watchVideo()) {
            if (!user().ConsumeGold(rewards::kRetryCost)) {
                _blocked = "no gold to retry talk " + std::to_string(_open.talkId) + " of role " + std::to_string(_open.roleId);
                return leaveChat();
            }
            _result.goldSpent += rewards::kRetryCost;
        }
        user().ResetTalkRecord(_open.roleId, _open.talkId);
        leaveChat();
    }

    // Every new circle post is liked and answered, as the circle pays for both.
    void answerNewPosts() {
        auto& posts = user().GetFriendTalkList();
        for (std::size_t i = _postsAnswered; i < posts.size(); ++i) {
            // Each pays its gold itself, in the operation that stores it.
            if (user().FriendLikeRecord(static_cast<int>(i))) _result.goldEarned += rewards::kPostGold;
            if (user().FriendReplayRecord(static_cast<int>(i), 0)) _result.goldEarned += rewards::kPostGold;
        }
        _postsAnswered = posts.size();
    }

    const Content& _content;
    Style _style;
    Settings _settings;
    std::mt19937 _rng;
    std::uniform_real_distribution<float> _unit{0.0f, 1.0f};
    Result _result;
    Open _open;
    std::set<std::pair<int, int>> _started;
    std::string _blocked;
    std::size_t _palaceStep = 0, _postsAnswered = 0;
    int _day = 1, _videosToday = 0, _replies = 0;
    std::int64_t _sessionLeft = 0;  // seconds of the evening's session still to play
};

}  // namespace

Result simulate(const Content& content, const Style& style, const Settings& settings) {
    return Player(content, style, settings).play();
}

}  // namespace economy

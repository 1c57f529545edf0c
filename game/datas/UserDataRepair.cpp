// Load-time repair of the player record. A stored record may come from a damaged or hand-edited
// file; the screens and rules rely on these invariants, so they hold before anything reads it:
// gold and coins at least 0, a rank the game has, at most one map equipped, only roles, talks,
// lines, answers, palace tasks and styles the content knows, each listed once, and each role's
// current talk started with at least one line. Valid progress and the contact list's separator
// (UserRunData::kFriendSeparator) are kept as they are.
#include <algorithm>
#include <set>
#include <utility>

#include "framework/time/TimeUtils.h"
#include "game/config/RoleState.h"
#include "game/datas/ChatRules.h"
#include "game/datas/PalaceRules.h"
#include "game/datas/StoryRules.h"
#include "game/datas/UserData.h"
#include "game/definitions/TitleDefinition.h"
#include "game/excel/TalkContent.h"
#include "game/mgr/DataMgr.h"

namespace {

std::string num(long long v) { return std::to_string(v); }

TalkRecordData openingLine() {
    TalkRecordData r;
    r.Index = 0;
    r.Choose = -1;
    r.RoleTime = fw::TimeUtils::SecondToHourStr2();
    r.PlayerTime = "0";
    return r;
}

}  // namespace

void UserData::Repair(UserRunData& d, std::vector<std::string>& fixes) {
    if (d.gold < 0) {
        fixes.push_back("gold " + num(d.gold) + " set to 0");
        d.gold = 0;
    }
    if (d.coinNum < 0) {
        fixes.push_back("coinNum " + num(d.coinNum) + " set to 0");
        d.coinNum = 0;
    }

    // The map in use is the first owned and equipped one (GetUsingMapData); the rest are taken off.
    std::string inUse;
    for (const auto& [k, m] : d.mapData)
        if (m.isEquip && m.isGet) {
            inUse = k;
            break;
        }
    for (auto& [k, m] : d.mapData)
        if (m.isEquip && k != inUse) {
            m.isEquip = false;
            fixes.push_back("map " + k + " taken off");
        }

    // Without the content (a test without data files) only ids below 1 are known to be wrong.
    DataMgr* dm = DataMgr::Instance();
    const bool content = dm && dm->isLoaded();
    auto roleKnown = [&](int id) { return id > 0 && (!content || dm->getRoleConfig(id)); };
    auto talkKnown = [&](int role, int talk) { return talk > 0 && (!content || dm->getRoleTalkById(role, talk)); };

    // The rank is one the game has a title for; the first dates of ranks name such ranks, once.
    int ranks = kMaxRank;
    if (content)
        if (auto* titles = TitleDefinition::Instance(); titles && !titles->TitleObjects.empty())
            ranks = static_cast<int>(titles->TitleObjects.size());
    if (d.playerLevel < 1 || d.playerLevel > ranks) {
        const int was = d.playerLevel;
        d.playerLevel = std::clamp(d.playerLevel, 1, ranks);
        fixes.push_back("rank " + num(was) + " set to " + num(d.playerLevel));
    }
    {
        std::set<int> dated;
        std::erase_if(d.recollList, [&](const RecollList& r) {
            if (r.Level >= 1 && r.Level <= ranks && dated.insert(r.Level).second) return false;
            fixes.push_back("date of rank " + num(r.Level) + " removed");
            return true;
        });
    }

    // Palace tasks: tasks the content has, one record each, styles the task has, each once.
    {
        std::set<int> tasks;
        std::erase_if(d.finishTaskList, [&](const TaskRunData& t) {
            if (t.id <= 0 || (content && !dm->GetTaskData(t.id))) {
                fixes.push_back("palace task " + num(t.id) + " does not exist, removed");
                return true;
            }
            if (!tasks.insert(t.id).second) {
                fixes.push_back("palace task " + num(t.id) + " listed twice, second removed");
                return true;
            }
            return false;
        });
        for (TaskRunData& t : d.finishTaskList) {
            int styles = kMaxStyles;
            if (content)
                if (const MapTaskData* task = dm->GetTaskData(t.id))
                    styles = std::clamp(static_cast<int>(palace::tappedStyles(*task).size()), 3, kMaxStyles);
            std::set<int> seen;
            const std::size_t before = t.unlockStyle.size();
            std::erase_if(t.unlockStyle, [&](int s) { return s < 0 || s > styles || !seen.insert(s).second; });
            if (t.unlockStyle.size() != before)
                fixes.push_back("palace task " + num(t.id) + ": " + num(static_cast<long long>(before - t.unlockStyle.size())) +
                                " unlocked styles it does not have removed");
            if (t.selectStyle < 0 || t.selectStyle > styles) {
                fixes.push_back("palace task " + num(t.id) + " style " + num(t.selectStyle) + " set to 0");
                t.selectStyle = 0;
                t.selectStyleName.reset();
            }
            if (t.selectStyleName && t.selectStyleName->size() > kMaxNameBytes) {
                fixes.push_back("palace task " + num(t.id) + " style name of " + num(static_cast<long long>(t.selectStyleName->size())) +
                                " bytes cleared");
                t.selectStyleName.reset();
            }
        }
    }

    std::set<int> seen;
    std::erase_if(d.RoleList, [&](const RoleData& r) {
        if (!roleKnown(r.RoleId)) {
            fixes.push_back("role " + num(r.RoleId) + " does not exist, removed");
            return true;
        }
        if (!seen.insert(r.RoleId).second) {
            fixes.push_back("role " + num(r.RoleId) + " listed twice, second removed");
            return true;
        }
        return false;
    });
    {
        std::set<int> friends;
        std::erase_if(d.FriendArray, [&](int id) {
            if (id != UserRunData::kFriendSeparator && !roleKnown(id)) {
                fixes.push_back("friend " + num(id) + " does not exist, removed");
                return true;
            }
            if (!friends.insert(id).second) {
                fixes.push_back("friend " + num(id) + " listed twice, second removed");
                return true;
            }
            return false;
        });
    }

    // Circle posts: of roles and talks the content has, one per talk, answered with an answer
    // the post offers, and no more than the feed keeps (the newest).
    {
        auto& posts = d.friendData.FriendList;
        std::set<std::pair<int, int>> seenPosts;
        std::erase_if(posts, [&](const FriendTalk& p) {
            if (!roleKnown(p.RoleId) || !talkKnown(p.RoleId, p.Talk_id)) {
                fixes.push_back("circle post of role " + num(p.RoleId) + " talk " + num(p.Talk_id) + " does not exist, removed");
                return true;
            }
            if (!seenPosts.insert({p.RoleId, p.Talk_id}).second) {
                fixes.push_back("circle post of role " + num(p.RoleId) + " talk " + num(p.Talk_id) + " listed twice, second removed");
                return true;
            }
            return false;
        });
        if (posts.size() > kMaxPosts) {
            fixes.push_back(num(static_cast<long long>(posts.size())) + " circle posts, the oldest " +
                            num(static_cast<long long>(posts.size() - kMaxPosts)) + " removed");
            posts.erase(posts.begin(), posts.end() - static_cast<std::ptrdiff_t>(kMaxPosts));
        }
        for (FriendTalk& p : posts) {
            if (!p.TalkRecord) continue;
            ::TalkRecord& r = *p.TalkRecord;
            const std::string who = "circle post of role " + num(p.RoleId) + " talk " + num(p.Talk_id);
            if (r.Index < 0 || (content && r.Index != 0 && !dm->getRoleFriendTalkByIndex(p.RoleId, p.Talk_id, r.Index))) {
                fixes.push_back(who + " index " + num(r.Index) + " set to 0");
                r.Index = 0;
            }
            const FriendTalkList* c = content ? dm->getRoleFriendTalkByIndex(p.RoleId, p.Talk_id, r.Index) : nullptr;
            const bool answerKnown = r.Choose == chat::kPostNotAnswered ||
                                     (r.Choose >= 0 && (c ? static_cast<std::size_t>(r.Choose) < c->choose_list.size()
                                                          : r.Choose < chat::kPostNotAnswered && !content));
            if (!answerKnown) {
                fixes.push_back(who + " answer " + num(r.Choose) + " is not one it offers, unanswered");
                r.Choose = chat::kPostNotAnswered;
            }
        }
    }

    // The story's memory: favours within their limit, endings the content has (each once), and
    // no more remembered answers than a sane story asks (their names and tags are only compared).
    {
        std::set<int> endings;
        std::erase_if(d.endings, [&](int id) {
            const bool known = id > 0 && (!content || (dm->data && story::endingOf(*dm->data, id)));
            if (known && endings.insert(id).second) return false;
            fixes.push_back("ending " + num(id) + " removed");
            return true;
        });
        if (d.choices.size() > kMaxChoices) {
            fixes.push_back(num(static_cast<long long>(d.choices.size())) + " remembered answers cleared");
            d.choices.clear();
        }
    }
    for (RoleData& r : d.RoleList)
        if (r.Favour != story::movedFavour(r.Favour, 0)) {
            fixes.push_back("role " + num(r.RoleId) + " favour " + num(r.Favour) + " set to " + num(story::movedFavour(r.Favour, 0)));
            r.Favour = story::movedFavour(r.Favour, 0);
        }

    for (RoleData& r : d.RoleList) {
        const std::string who = "role " + num(r.RoleId);
        std::set<int> talks;
        std::erase_if(r.TalkList, [&](const TalkListData& t) {
            if (!talkKnown(r.RoleId, t.TalkId)) {
                fixes.push_back(who + " talk " + num(t.TalkId) + " does not exist, removed");
                return true;
            }
            if (!talks.insert(t.TalkId).second) {
                fixes.push_back(who + " talk " + num(t.TalkId) + " listed twice, second removed");
                return true;
            }
            return false;
        });
        // The lines held are lines of the talk, each answered (if at all) with a reply it
        // offers: the talk is kept up to its first line that is not.
        for (TalkListData& t : r.TalkList) {
            const TalkContent* talkContent = content ? dm->getRoleTalkById(r.RoleId, t.TalkId) : nullptr;
            for (std::size_t k = 0; k < t.TalkRecord.size(); ++k) {
                const TalkRecordData& line = t.TalkRecord[k];
                const bool lineKnown = line.Index >= 0 && (!talkContent || chat::lineOf(*talkContent, line.Index));
                const bool replyKnown = line.Choose == -1 ||
                                        (line.Choose >= 0 && (!talkContent || chat::replyOf(*talkContent, line.Index, line.Choose)));
                if (lineKnown && replyKnown) continue;
                fixes.push_back(who + " talk " + num(t.TalkId) + " line " + num(line.Index) + (lineKnown ? " reply " + num(line.Choose) : "") +
                                " is not in the talk; the talk kept up to the line before");
                t.TalkRecord.resize(k);
                break;
            }
        }
        auto current = [&] {
            return std::find_if(r.TalkList.begin(), r.TalkList.end(), [&](const auto& t) { return t.TalkId == r.CurTalkId; });
        };
        if (current() == r.TalkList.end()) {
            // The latest talk started is the one in progress; a role with none starts its first.
            const int was = r.CurTalkId;
            if (!r.TalkList.empty()) {
                r.CurTalkId = r.TalkList.back().TalkId;
            } else {
                const int first = talkKnown(r.RoleId, 1) ? 1 : r.CurTalkId;
                int pick = first;
                if (content && !talkKnown(r.RoleId, pick)) {
                    const RoleCfgData* cfg = dm->getRoleConfig(r.RoleId);
                    pick = cfg && !cfg->role_talk_list.empty() ? cfg->role_talk_list.front().talk_id : 1;
                }
                if (pick <= 0) pick = 1;
                TalkListData t;
                t.TalkId = pick;
                r.TalkList.push_back(std::move(t));
                r.CurTalkId = pick;
            }
            fixes.push_back(who + " current talk " + num(was) + " set to " + num(r.CurTalkId));
        }
        auto it = current();
        if (it->TalkRecord.empty()) {
            it->TalkRecord.push_back(openingLine());
            r.State = RoleState::Wait_to_replay;
            r.NextTime = 0;
            fixes.push_back(who + " talk " + num(it->TalkId) + " had no line, started again");
        }
    }
}

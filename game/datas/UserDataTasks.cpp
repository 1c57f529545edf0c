// The palace decoration progress on the player record: one record per task started or story
// step run, with the chosen and unlocked colour styles.
#include <algorithm>

#include "game/config/Events.h"
#include "game/datas/PalaceRules.h"
#include "game/datas/UserData.h"

namespace {

// No style chosen is stored as null, never "".
std::optional<std::string> styleOrNull(const std::string& name) {
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

}  // namespace

// Gives a pointer into the stored list, or null when the task has no record. Adding or deleting
// records can invalidate it, so look the task up again after either.
TaskRunData* UserData::GetTaskDataFormList(int taskID) {
    for (auto& r : GetData().finishTaskList)
        if (r.id == taskID) return &r;
    return nullptr;
}

// A new record is finished from the start, while an existing one keeps its isFinish and takes a
// style only with a positive index and a name. So a call with 0 and "" creates a plain finished
// record, or leaves an existing one unchanged.
void UserData::SetFinishTaskList(int taskID, int styleID, const std::string& styleName) {
    if (TaskRunData* r = GetTaskDataFormList(taskID)) {
        if (styleID > 0 && !styleName.empty()) {
            r->selectStyle = styleID;
            r->selectStyleName = styleName;
        }
    } else {
        TaskRunData n;
        n.id = taskID;
        n.isFinish = true;
        if (styleID != 0 && !styleName.empty()) {
            n.selectStyle = styleID;
            n.selectStyleName = styleName;
            n.unlockStyle.push_back(styleID);
            // Task 2 starts with styles 2 and 1 unlocked besides the chosen one: choosing 3 stores
            // 3, 2, 1.
            if (taskID == 2) {
                n.unlockStyle.push_back(2);
                n.unlockStyle.push_back(1);
            }
        }
        GetData().finishTaskList.push_back(std::move(n));
    }
    SaveData();
}

void UserData::SetFinishTaskLock(int taskID, int styleID) {
    if (TaskRunData* r = GetTaskDataFormList(taskID)) {
        auto& u = r->unlockStyle;
        // Keeps each style listed once; an already unlocked one returns without a save.
        if (std::find(u.begin(), u.end(), styleID) != u.end()) return;
        u.push_back(styleID);
    }
    SaveData();
}

void UserData::SetFinishTaskState(int taskID) {
    if (TaskRunData* r = GetTaskDataFormList(taskID)) r->isFinish = true;
    SaveData();
}

// Keeps the other records in their order. Unlike the setters above it does not save, so the
// removal stays in memory until a later save.
void UserData::DeleteTaskDataFormList(int taskID) {
    auto& list = GetData().finishTaskList;
    std::vector<TaskRunData> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept), [taskID](const TaskRunData& r) { return r.id != taskID; });
    list = std::move(kept);
}

void UserData::ConfirmTaskStyle(int taskID, int styleID, const std::string& styleName) {
    operation([&] {
        SetFinishTaskList(taskID, styleID, styleName);  // creates the record when there is none
        // Never null here, since the call before has made sure the record exists. The pointer
        // stays good to the end because SetFinishTaskLock changes only the record's own style
        // list.
        TaskRunData* r = GetTaskDataFormList(taskID);
        r->isFinish = true;
        // Index 0 is stored too: a confirmed first style must be what the next opening shows.
        r->selectStyle = styleID;
        // Written again because SetFinishTaskList skips index 0 and empty names on an existing
        // record, which would leave the former style in place.
        r->selectStyleName = styleOrNull(styleName);
        SetFinishTaskLock(taskID, styleID);
        SaveData();
    });
}

// ---- palace player actions ----

UserData::PalaceBuy UserData::BuyPalaceTask(const MapTaskData& task) {
    if (task.kind != palace::Clean && task.kind != palace::Place) return PalaceBuy::NotForSale;
    if (palace::isDone(GetData().finishTaskList, task.id)) return PalaceBuy::AlreadyDone;
    if (!palace::opensAt(task, GetRoleLevel())) return PalaceBuy::NotOpenYet;
    return operation([&] {
        // Payment comes first, so a refusal leaves the task without a new record or event.
        if (!SubCoin(task.AMOUNT)) return PalaceBuy::NoCoins;
        SetFinishTaskList(task.id, 0, "");
        SetFinishTaskState(task.id);  // an unfinished record of the task (an older run) counts now
        send(events::PalaceTaskDone{task.id, task.kind});
        return PalaceBuy::Bought;
    });
}

bool UserData::RunPalaceStoryStep(const MapTaskData& step) {
    // A step already done is refused, which keeps its coins and gold from being paid a second
    // time.
    if (step.kind != palace::kStoryStep || palace::isDone(GetData().finishTaskList, step.id)) return false;
    if (!palace::opensAt(step, GetRoleLevel())) return false;
    const palace::StepReward reward = palace::stepReward(step);
    operation([&] {
        SetFinishTaskList(step.id, 0, "");
        SetFinishTaskState(step.id);
        if (reward.coins > 0) AddCoin(reward.coins);
        if (reward.gold > 0) AddGold(reward.gold);
        send(events::PalaceStepDone{step.id, reward.coins, reward.gold});
    });
    return true;
}

bool UserData::BuyLockedStyle(int taskID, int styleID, const std::string& styleName, palace::StylePrice price) {
    if (styleName.empty() || !palace::CheckHasAd(GetTaskDataFormList(taskID), styleID)) return false;
    // Both balances are checked before either is touched. With a price of 5 coins and 3 gold, a
    // player holding 5 coins and 2 gold is turned away with the coins intact.
    if (GetCoin() < price.coins || GetGold() < price.gold) return false;
    return operation([&] {
        if (price.coins > 0) SubCoin(price.coins);
        if (price.gold > 0) ConsumeGold(price.gold);
        ConfirmTaskStyle(taskID, styleID, styleName);
        send(events::PalaceStyleBought{taskID, styleID});
        return true;
    });
}

bool UserData::BuyTaskStyle(int taskID, int styleID, const std::string& styleName, int price) {
    // The style the piece wears already costs nothing: confirming it again buys nothing.
    const TaskRunData* r = GetTaskDataFormList(taskID);
    // Index and name must both match on a finished record; the same index under another name is
    // charged as a new choice.
    if (r && r->isFinish && r->selectStyle == styleID && palace::chosenStyle(*r) == styleName) return true;
    return operation([&] {
        // Too few coins end the purchase before the worn style or the unlocked list changes.
        if (!SubCoin(price)) return false;
        ConfirmTaskStyle(taskID, styleID, styleName);
        return true;
    });
}

#pragma once
// One palace task done.
#include <optional>
#include <string>
#include <vector>

#include "framework/records/RecordFields.h"

struct TaskRunData {
    int id = 0;
    bool isFinish = false;
    int taskKind = 0;
    int selectStyle = 0;
    // Null while no style is chosen; older records hold "" for the same.
    std::optional<std::string> selectStyleName;
    std::vector<int> unlockStyle;

    PALACE_RECORD_FIELDS(TaskRunData, id, isFinish, taskKind, selectStyle, selectStyleName, unlockStyle)
};

#pragma once
// Reads a definition table "DataAssets/<name>.json" from the asset folder at once (the tables
// are small and asked for synchronously). A missing or broken table logs one line and gives
// nothing, so the caller keeps an empty table.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "framework/records/RecordFields.h"

namespace definitions {

std::optional<rec::Json> readTable(const std::string& name);

template <class T>
T loadTable(const std::string& name) {
    T t{};
    if (auto j = readTable(name)) {
        rec::Notes notes;
        rec::fromJson(*j, t, notes, name);
        for (const auto& n : notes) eng::Log::warning("Definition table " + name + ": " + n);
    }
    return t;
}

}  // namespace definitions

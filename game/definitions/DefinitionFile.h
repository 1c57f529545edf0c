#pragma once
// Reads a definition table "DataAssets/<name>.json" from the asset folder at once (the tables
// are small and asked for synchronously). A missing or broken table logs one line and gives
// nothing, so the caller keeps an empty table.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "framework/records/RecordFields.h"

namespace definitions {

// "Assets/Bundles/DataAssets/<name>.json", as the log names the table's file.
std::string tableAddress(const std::string& name);
std::optional<rec::Json> readTable(const std::string& name);

template <class T>
T loadTable(const std::string& name) {
    T t{};
    if (auto j = readTable(name)) {
        rec::Notes notes;
        rec::fromJson(*j, t, notes, "$");
        // Each note reads "$.member[3].x: what was wrong": the warning names the file and the field.
        for (const auto& n : notes) {
            const std::size_t colon = n.find(": ");
            std::string field = n.substr(0, colon);
            field.erase(0, field.rfind("$.", 0) == 0 ? 2 : (field == "$" ? 1 : 0));
            const std::string what = colon == std::string::npos ? std::string() : n.substr(colon + 2);
            eng::Log::warning("Definition file " + tableAddress(name) + ", field " + (field.empty() ? "(the whole table)" : field) +
                              ": " + what);
        }
    }
    return t;
}

}  // namespace definitions

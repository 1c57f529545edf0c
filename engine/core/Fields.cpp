/*
 * Finds a field by scanning the rows in order, the first match winning, and fills it through that
 * row's setter.
 */
#include "engine/core/Fields.h"

namespace eng {

bool FieldTable::bind(Component& c, const std::string& name, Node* target) const {
    for (const Field& f : _fields)
        if (f.name == name) {
            // The result tells only that the name exists; a null target is passed on to the
            // setter.
            f.set(c, target);
            return true;
        }
    return false;
}

bool FieldTable::has(const std::string& name) const {
    for (const Field& f : _fields)
        if (f.name == name) return true;
    return false;
}

bool Component::bindField(const std::string& field, Node* target) {
    const FieldTable* table = fields();
    return table && table->bind(*this, field, target);
}

}  // namespace eng

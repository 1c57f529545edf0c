#pragma once
// The named parts a component takes from its template ("fields" in a template, see
// engine/assets/TemplateFormat.md). A view lists them once, in its source:
//
//     const eng::FieldTable* NotEnoughCash::fields() const {
//         static const eng::Fields<NotEnoughCash> table{
//             {"btnClose", &NotEnoughCash::btnClose},
//             {"btnGetGold", &NotEnoughCash::btnGetGold},
//         };
//         return &table;
//     }
//
// The template loader binds the template's fields through the table and reports a field name
// the table does not have, and a field of the table that the template leaves out.
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Weak.h"

namespace eng {

class FieldTable {
public:
    // Optional: the component copes without the part, so a template may leave it out.
    enum class Need { Required, Optional };
    struct Field {
        std::string name;
        std::function<void(Component&, Node*)> set;
        Need need = Need::Required;
    };

    // False when the table has no field of that name.
    bool bind(Component& c, const std::string& name, Node* target) const;
    bool has(const std::string& name) const;
    const std::vector<Field>& all() const { return _fields; }

protected:
    std::vector<Field> _fields;
};

// The table of a component class C: one row per field, a name and the member it fills.
//   Weak<Node>                the node itself
//   Weak<T>, T a component    the node's T (empty when the node has none)
//   std::vector<Weak<...>>    a list: each path of the template's list adds one
//   a function (C&, Node*)    anything else
template <class C>
class Fields : public FieldTable {
public:
    struct Row {
        template <class B, class T>
        Row(const char* name, Weak<T> B::*member, Need need = Need::Required)
            : field{name, [member](Component& c, Node* n) { self(c).*member = handle<T>(n); }, need} {
            static_assert(std::is_base_of_v<B, C>);
        }
        template <class B, class T>
        Row(const char* name, std::vector<Weak<T>> B::*member, Need need = Need::Required)
            : field{name,
                    [member](Component& c, Node* n) {
                        if (Weak<T> h = handle<T>(n)) (self(c).*member).push_back(h);
                    },
                    need} {
            static_assert(std::is_base_of_v<B, C>);
        }
        Row(std::string name, std::function<void(C&, Node*)> set, Need need = Need::Required)
            : field{std::move(name), [set](Component& c, Node* n) { set(self(c), n); }, need} {}
        Field field;
    };

    Fields(std::initializer_list<Row> rows) {
        for (const Row& r : rows) _fields.push_back(r.field);
    }
    void add(Row r) { _fields.push_back(std::move(r.field)); }

private:
    static C& self(Component& c) { return static_cast<C&>(c); }
    template <class T>
    static Weak<T> handle(Node* n) {
        if constexpr (std::is_same_v<T, Node>) return Weak<Node>(n);
        else return Weak<T>(n ? n->getComponent<T>() : nullptr);
    }
};

}  // namespace eng

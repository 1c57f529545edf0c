// Scenario paths: list rows share a name, so "Row[k]" picks the k-th of them; names with blanks
// (nodes the engine makes, "Dropdown List/Item 0") are taken as written.
#include <gtest/gtest.h>

#include "app/ScenarioRunner.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

using app::ScenarioRunner;

TEST(RunnerPaths, IndexedSegmentsPickTheKthOfSameNamedChildren) {
    eng::World::get().clear();
    eng::Node* root = eng::Node::create("UIRoot");
    eng::Node* list = eng::Node::create("Content", root);
    eng::Node* rows[3];
    for (auto*& r : rows) r = eng::Node::create("Row", list);
    eng::Node* skull = eng::Node::create("skull", rows[2]);
    eng::Node* item = eng::Node::create("Item 0", eng::Node::create("Dropdown List", root));

    struct Case {
        const char* path;
        eng::Node* want;
    } cases[] = {
        {"Content/Row", rows[0]},       {"Content/Row[0]", rows[0]}, {"Content/Row[2]", rows[2]},
        {"Content/Row[2]/skull", skull}, {"Content/Row[3]", nullptr}, {"Content/Row[-1]", nullptr},
        {"Content/Row[x]", nullptr},     {"Content/Row[1.5]", nullptr}, {"Dropdown List/Item 0", item},
        {"Content/Nothing", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(ScenarioRunner::findPath(root, c.path), c.want) << c.path;
    eng::World::get().clear();
}

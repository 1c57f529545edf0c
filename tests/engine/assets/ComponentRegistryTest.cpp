// The registry takes each name once and gives each class the name it was registered under.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

struct Lantern : Component {};
struct Banner : Component {};
struct Unnamed : Component {};

// Once per process, so the tests hold however often the run repeats them.
ComponentRegistry& registryWithLantern() {
    static const bool registered = (ComponentRegistry::get().registerType<Lantern>("Lantern"), true);
    (void)registered;
    return ComponentRegistry::get();
}

TEST(ComponentRegistryNames, ASecondRegistrationOfANameThrowsAndKeepsTheFirst) {
    auto& r = registryWithLantern();
    try {
        r.registerType<Banner>("Lantern");
        FAIL() << "a second \"Lantern\" was taken";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"Lantern\" is registered twice"), std::string::npos) << e.what();
    }
    EXPECT_THROW(r.registerType<Lantern>("Lantern"), std::logic_error);
    // A class goes by one name only.
    EXPECT_THROW(r.registerType<Lantern>("Lamp"), std::logic_error);
    EXPECT_TRUE(dynamic_cast<Lantern*>(r.create("Lantern").get()));
}

TEST(ComponentRegistryNames, AComponentAnswersItsRegisteredNameHoweverItWasMade) {
    auto& r = registryWithLantern();
    EXPECT_STREQ(r.create("Lantern")->typeName(), "Lantern");
    Node* n = Node::create("Probe");
    EXPECT_STREQ(n->addComponent<Lantern>()->typeName(), "Lantern");
    EXPECT_STREQ(n->addComponent<Text>()->typeName(), "Text");
    // The template's canvas is a subclass; one added in code answers the same name.
    EXPECT_STREQ(n->addComponent<Canvas>()->typeName(), "Canvas");
    EXPECT_STREQ(r.create("Canvas")->typeName(), "Canvas");
    EXPECT_STREQ(n->addComponent<Unnamed>()->typeName(), "Component");
    World::get().clear();
}

}  // namespace
}  // namespace eng

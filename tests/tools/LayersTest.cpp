#include <gtest/gtest.h>

#include <string>

#include "tests/tools/RunCommand.h"

namespace {

// Runs scripts/check-layers on a root folder; returns its exit status and collects its output.
int runCheck(const std::string& root, std::string& out) {
    return tooltest::runCommand("bash " + std::string(PALACE_SOURCE_DIR) + "/scripts/check-layers " + root, out);
}

}  // namespace

// The fixture holds upward includes (from the root, through "../", from a tool) beside allowed
// ones (downwards, same folder by bare name, a third-party header, a commented-out line), and
// inside the framework a folder reaching a folder above it and a folder outside the order:
// exactly the offences are reported, in file order.
TEST(CheckLayers, ReportsEachUpwardIncludeAndNothingElse) {
    std::string out;
    EXPECT_EQ(runCheck(std::string(PALACE_SOURCE_DIR) + "/tests/tools/fixtures/layers", out), 1) << out;
    EXPECT_EQ(out,
              "engine/core/Clock.h:5: includes app/Window.h from a layer above\n"
              "framework/audio/SoundMgr.h:4: includes game/config/SFXID.h from a layer above\n"
              "framework/events/Bus.h:3: includes framework/audio/SoundMgr.h from a framework folder above\n"
              "framework/misc/Helpers.h: framework/misc is not in the framework's order of folders\n"
              "tools/palace-pack/Pack.h:4: includes app/Window.h from a layer above\n");
}

TEST(CheckLayers, GameTreeHasNoUpwardInclude) {
    std::string out;
    EXPECT_EQ(runCheck(PALACE_SOURCE_DIR, out), 0) << out;
    EXPECT_EQ(out, "");
}

// A wrong root must not pass as a clean tree.
TEST(CheckLayers, RootWithoutTheLayersIsAnError) {
    for (const std::string& root : {std::string(PALACE_BUILD_DIR) + "/no-such-folder",
                                   std::string(PALACE_SOURCE_DIR) + "/docs"}) {
        std::string out;
        EXPECT_EQ(runCheck(root, out), 2) << root << "\n" << out;
    }
}

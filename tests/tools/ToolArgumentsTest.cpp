/*
 * Starts the built palace-lint, palace-pack and palace-economy programs through the shell and
 * judges them only by exit status and collected output, so they must be in the build folder
 * beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/RunCommand.h"

// The content tools read their command lines like the game: a wrong argument says what is
// wrong, shows the usage and exits with status 2; --help lists the options and exits 0.
TEST(ToolArguments, WrongArgumentsSayWhatIsWrong) {
    // The shell parses each command, so '' reaches the tool as an empty argument. The --out= row
    // expects the message to name -o, and -5 after --minutes must be refused as a value, not as an
    // unknown option.
    const struct {
        std::string command, says;
    } cases[] = {
        {"palace-lint --assets ''", "palace-lint: --assets needs a value, not an empty text"},
        {"palace-lint --strict", "palace-lint: unknown option --strict"},
        {"palace-lint extra", "palace-lint: unknown argument: extra"},
        {"palace-pack encrypt --schema", "palace-pack: --schema needs a value"},
        {"palace-pack encrypt --out= in.json", "palace-pack: -o needs a value, not an empty text"},
        {"palace-pack decrypt a.json b.json", "palace-pack: only one input file"},
        {"palace-pack enclose a.json", "palace-pack: unknown command enclose"},
        {"palace-pack texts --zh a.json", "palace-pack: texts needs --zh and --zht"},
        {"palace-economy --days", "palace-economy: --days needs a value"},
        {"palace-economy --content ''", "palace-economy: --content needs a value, not an empty text"},
        {"palace-economy --days=many", "palace-economy: --days takes a whole number, got many"},
        {"palace-economy --minutes -5", "palace-economy: --minutes takes a whole number, got -5"},
        {"palace-economy --speed 3", "palace-economy: unknown option --speed"},
    };
    for (const auto& c : cases) {
        // runCommand appends to its string, so a shared one would let an earlier row's usage text
        // satisfy this row.
        std::string out;
        // A program the shell cannot find gives 127 and a crash never gives 2, so neither passes
        // as a refusal.
        EXPECT_EQ(tooltest::runCommand(std::string(PALACE_BUILD_DIR) + "/" + c.command, out), 2) << c.command << "\n" << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << c.command << "\n" << out;
        EXPECT_NE(out.find("usage: "), std::string::npos) << c.command << "\n" << out;
    }
    for (const char* tool : {"palace-lint", "palace-pack", "palace-economy"}) {
        std::string out;
        EXPECT_EQ(tooltest::runCommand(std::string(PALACE_BUILD_DIR) + "/" + tool + " --help", out), 0) << tool << "\n" << out;
        // The surrounding spaces are matched too, so "[--help]" alone would not count.
        EXPECT_NE(out.find("  --help, -h "), std::string::npos) << tool << "\n" << out;
    }
}

// What main does with an exception nothing else caught: a log line, the player's message in the
// current script naming the reason, exit status 3; a normal end passes its status through.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/LastResort.h"
#include "engine/core/Log.h"
#include "framework/text/LanguageUtils.h"

namespace {

// Gives app::runToTheEnd small lambdas as games and judges it by three things: the status it
// returns, the messages handed to a callback, and the lines in eng::Log. The fixture's tell is
// that callback and collects messages in told, so a case can count and read them. The log and the
// current language outlive a single test, so SetUp clears the log, and TearDown clears it again
// and puts the saved language back.
struct LastResort : ::testing::Test {
    std::string savedLan = fw::LanguageUtils::currentLan;
    std::vector<std::string> told;
    std::function<void(const std::string&)> tell = [this](const std::string& m) { told.push_back(m); };
    void SetUp() override { eng::Log::clear(); }
    void TearDown() override {
        fw::LanguageUtils::currentLan = savedLan;
        eng::Log::clear();
    }
};

TEST_F(LastResort, ANormalEndKeepsItsStatusAndTellsNothing) {
    for (int status : {0, 1, 2}) EXPECT_EQ(app::runToTheEnd([status] { return status; }, tell), status);
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(eng::Log::contains("unexpected error"));
}

TEST_F(LastResort, AnEscapedExceptionIsLoggedAndToldInTheCurrentScript) {
    struct Case {
        const char* lan;
        std::function<int()> game;
        const char* reason;
        const char* opening;
    };
    // The lambdas need "-> int": a body that only throws would deduce void, which does not convert
    // to std::function<int()>. The last case throws a plain int, which no handler for
    // std::exception can catch.
    const Case cases[] = {
        {"zh-Hans", [] () -> int { throw std::runtime_error("the record store went away"); }, "the record store went away",
         "游戏遇到意外错误"},
        {"zh-Hant", [] () -> int { throw std::out_of_range("talk 9 has no line 40"); }, "talk 9 has no line 40",
         "遊戲遇到意外錯誤"},
        {"zh-Hans", [] () -> int { throw 42; }, "an exception of unknown type", "游戏遇到意外错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        eng::Log::clear();
        told.clear();
        fw::LanguageUtils::currentLan = c.lan;
        EXPECT_EQ(app::runToTheEnd(c.game, tell), app::kUnexpectedErrorStatus);
        EXPECT_TRUE(eng::Log::contains(std::string("unexpected error: ") + c.reason));
        ASSERT_EQ(told.size(), 1u);
        // rfind with position 0 looks for the text at the very start only, so this is a prefix
        // test; the reason may stand anywhere in the message.
        EXPECT_EQ(told[0].rfind(c.opening, 0), 0u) << told[0];
        EXPECT_NE(told[0].find(c.reason), std::string::npos) << told[0];
        EXPECT_EQ(told[0].find("{0}"), std::string::npos) << told[0];
    }
}

TEST_F(LastResort, AMessageThatCannotBeShownStillEndsTheRunCleanly) {
    auto failingBox = [](const std::string&) { throw std::runtime_error("no display"); };
    EXPECT_EQ(app::runToTheEnd([]() -> int { throw std::logic_error("boom"); }, failingBox),
              app::kUnexpectedErrorStatus);
    EXPECT_TRUE(eng::Log::contains("unexpected error: boom"));
}

}  // namespace

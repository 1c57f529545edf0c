/*
 * Exercises a runner of steps that report their own completion through a Done function, followed
 * by end callbacks. Steps and callbacks are added first; asynRun(true) then takes the steps one
 * after another, asynRun(false) starts them together, and syncRun calls them in order without
 * waiting. The tests store Done functions in order to complete a step later, from outside the
 * runner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/jobs/LifeCallbackEX.h"

using fw::LifeCallbackEX;
using Done = LifeCallbackEX::Done;

namespace {

TEST(LifeCallbackEXTest, SequentialWaitsForEachStepAndUsesTheListUp) {
    std::vector<std::string> log;
    Done pending;
    LifeCallbackEX task("Loading");
    // Stores its completion function and returns without calling it, so the run halts here until
    // the test calls pending().
    task.addAction([&](const Done& done) { log.push_back("a"); pending = done; });
    task.addAction([&](const Done& done) { log.push_back("b"); done(); });  // completes inside its step
    task.addAction([&](const Done& done) { log.push_back("c"); done(); });
    task.addCallback([&] { log.push_back("end"); });

    task.asynRun(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(task.isRun());
    task.asynRun(true);  // while running: nothing
    task.asynRun(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));

    pending();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "end"}));
    EXPECT_FALSE(task.isRun());
    pending();  // a completion function moves its run on once only
    EXPECT_EQ(log.size(), 4u);

    // Used up: a second run finds the list empty and ends at once.
    EXPECT_EQ(task.stepCount(), 0);
    task.asynRun(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "end", "end"}));
}

TEST(LifeCallbackEXTest, ParallelStartsAllAndEndsAfterTheLastCompletion) {
    std::vector<std::string> log;
    std::vector<Done> pending;
    LifeCallbackEX task("load");
    // The name is captured by value because the loop variable is gone when the steps run; the rest
    // is captured by reference and outlives the task.
    for (const char* name : {"x", "y", "z"})
        task.addAction([&, name](const Done& done) { log.push_back(name); pending.push_back(done); });
    int ends = 0;
    task.addCallback([&] { ++ends; });
    task.asynRun(false);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "y", "z"}));
    // Completions may arrive in another order than the steps were started; the end waits until all
    // three are in.
    pending[1]();
    pending[0]();
    EXPECT_EQ(ends, 0);
    pending[2]();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(task.isRun());

    // The steps stay; a new run does not count completions of the old one.
    EXPECT_EQ(task.stepCount(), 3);
    // Appends three new functions to pending, so indexes 0 to 2 belong to the first run and 3 to 5
    // to this one.
    task.asynRun(false);
    for (int i = 0; i < 3; ++i) pending[i]();  // stale ones from the first run
    EXPECT_EQ(ends, 1);
    for (int i = 3; i < 6; ++i) pending[i]();
    EXPECT_EQ(ends, 2);
}

TEST(LifeCallbackEXTest, EmptyRunsEndAtOnce) {
    int ends = 0;
    LifeCallbackEX task("empty");
    task.addCallback([&] { ++ends; });
    // With no step to wait for, the end callback runs before asynRun returns, and it stays
    // registered for the next run.
    task.asynRun(true);
    EXPECT_EQ(ends, 1);
    task.asynRun(false);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(task.isRun());
}

TEST(LifeCallbackEXTest, SyncRunCallsEveryStepWithoutCompletion) {
    std::vector<std::string> log;
    LifeCallbackEX task("loadHome");
    // syncRun passes an empty Done, so the step logs its letter. A step that may be run this way
    // has to test done before calling it.
    task.addAction([&](const Done& done) { log.push_back(done ? "done" : "a"); });
    task.addAction([&](const Done& done) { log.push_back(done ? "done" : "b"); });
    task.addCallback([&] { log.push_back("end"); });
    task.addCallback([&] { log.push_back("end2"); });
    task.syncRun();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "end", "end2"}));
    EXPECT_FALSE(task.isRun());
}

TEST(LifeCallbackEXTest, CompletionAfterTheRunnerIsGoneDoesNothing) {
    Done pending;
    // Declared outside the block, like pending, so both outlive the runner that is destroyed with
    // its step still open.
    int ends = 0;
    {
        LifeCallbackEX task("short");
        task.addAction([&](const Done& done) { pending = done; });
        task.addCallback([&] { ++ends; });
        task.asynRun(true);
    }
    pending();
    EXPECT_EQ(ends, 0);
}

}  // namespace

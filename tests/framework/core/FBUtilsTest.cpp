/*
 * Checks the event reporting of FBUtils together with the key-value cache it relies on for
 * once-only events. The fixture opens a real settings store in a temporary directory and collects
 * the reported names in a vector. One LotEvent() call reaches the tracker, the log and the store's
 * analytics list; a once-only event is also remembered in the store, so later launches stay
 * silent. Reopening the store plays the part of a new launch.
 */
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/prefs/SettingsStore.h"
#include "framework/records/CacheUtils.h"
#include "framework/analytics/FBUtils.h"

using fw::CacheUtils;
using fw::FBUtils;

namespace {

class FBUtilsTest : public fwtest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Test name and process id keep runs in parallel from sharing a directory.
        dir = std::filesystem::temp_directory_path() /
              ("fwcore-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        reopen();
        FBUtils::setTracker([this](const std::string& name) { tracked.push_back(name); });
    }
    // The tracker holds this fixture and CacheUtils a raw pointer to the store, so both are
    // detached before the store goes away, and the store is closed before its directory is
    // removed.
    void TearDown() override {
        FBUtils::setTracker(nullptr);
        CacheUtils::setStore(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
        CoreTest::TearDown();
    }
    // Closes the store and opens it again from its file, as a new launch would.
    void reopen() {
        CacheUtils::setStore(nullptr);
        store = std::make_unique<eng::SettingsStore>();
        // A failed assertion only leaves this helper; CacheUtils then stays without a store.
        ASSERT_TRUE(store->open(dir.string())) << store->lastError();
        CacheUtils::setStore(store.get());
    }
    std::filesystem::path dir;
    std::unique_ptr<eng::SettingsStore> store;
    std::vector<std::string> tracked;
};

TEST_F(FBUtilsTest, CacheUtilsValuesAndAbsentKeys) {
    EXPECT_FALSE(CacheUtils::getData("UserData").has_value());
    EXPECT_EQ(CacheUtils::getDataInt("count"), -1);
    EXPECT_FLOAT_EQ(CacheUtils::getDataFloat("volume"), -1);
    EXPECT_TRUE(CacheUtils::saveData("UserData", std::string("{\"gold\":5}")));
    // 0 is saved on purpose: it must stay distinct from the -1 that stands for an absent key.
    EXPECT_TRUE(CacheUtils::saveData("count", 0));
    EXPECT_TRUE(CacheUtils::saveData("volume", 0.5f));
    reopen();
    EXPECT_EQ(CacheUtils::getData("UserData"), "{\"gold\":5}");
    EXPECT_EQ(CacheUtils::getDataInt("count"), 0);
    EXPECT_FLOAT_EQ(CacheUtils::getDataFloat("volume"), 0.5f);
    EXPECT_EQ(CacheUtils::getDataInt("UserData"), -1);  // another type reads as absent
    CacheUtils::clearData("count");
    CacheUtils::flush();
    reopen();
    EXPECT_FALSE(CacheUtils::hasKey("count"));
    EXPECT_TRUE(CacheUtils::hasKey("volume"));
}

TEST_F(FBUtilsTest, OnceOnlyEventsAcrossLaunches) {
    FBUtils::LotEvent("dau", true);
    FBUtils::LotEvent("dau", true);
    FBUtils::LotEvent("ad_total", false);
    FBUtils::LotEvent("ad_total", false);
    // The flag decides by event: "dau" passes once, "ad_total" both times.
    EXPECT_EQ(tracked, (std::vector<std::string>{"dau", "ad_total", "ad_total"}));
    EXPECT_EQ(CacheUtils::getData("dau"), "true");
    EXPECT_TRUE(eng::Log::contains("dau"));

    reopen();  // next launch
    FBUtils::LotEvent("dau", true);
    FBUtils::LotEvent("Loading", true);
    EXPECT_EQ(tracked, (std::vector<std::string>{"dau", "ad_total", "ad_total", "Loading"}));

    // Every report is kept with its Unix time for the desktop analytics listing.
    const auto entries = store->analytics();
    // Suppressed calls leave no entry, so six calls make four.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "dau");
    EXPECT_EQ(entries[3].name, "Loading");
    EXPECT_EQ(entries[0].unixSeconds, fwtest::kStartMs / 1000);

    // Clearing the store makes once-only events report again.
    store->deleteAll();
    FBUtils::LotEvent("dau", true);
    EXPECT_EQ(tracked.back(), "dau");
    EXPECT_EQ(tracked.size(), 5u);
}

TEST_F(FBUtilsTest, NoTrackerStillLogsAndRecords) {
    FBUtils::setTracker(nullptr);
    FBUtils::LotEvent("time1", false);
    EXPECT_TRUE(eng::Log::contains("time1"));
    ASSERT_EQ(store->analytics().size(), 1u);
}

}  // namespace

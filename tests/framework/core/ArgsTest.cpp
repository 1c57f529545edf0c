/*
 * Checks that Args, a list of mixed values passed with events, gives each value back through the
 * getter for its type, and yields an empty value instead of failing when the position or type does
 * not fit.
 */
#include <gtest/gtest.h>

#include "framework/events/Args.h"

using fw::Args;
using fw::ArgValue;

namespace {
enum class Vid { Home = 7 };
struct Payload {
    int id = 0;
};
}  // namespace

TEST(ArgsTest, TypedReadsByPosition) {
    int called = 0;
    int withArgs = 0;
    // The lambdas capture the locals by reference, so the calls below show up in the two counters.
    Args a{42, true, std::string("text"), "literal", 1.5f, std::int64_t(1) << 40, Vid::Home, [&] { ++called; },
           [&](const Args& inner) { withArgs = inner.getInt(0); }};
    a.push(ArgValue::object(Payload{9}));

    ASSERT_EQ(a.size(), 10);
    EXPECT_EQ(a.getInt(0), 42);
    EXPECT_TRUE(a.getBool(1));
    EXPECT_EQ(a.getString(2), "text");
    EXPECT_EQ(a.getString(3), "literal");  // a literal is a text, not a bool
    EXPECT_FLOAT_EQ(a.getFloat(4), 1.5f);
    EXPECT_EQ(a.getInt64(5), std::int64_t(1) << 40);
    EXPECT_EQ(a.getInt(6), 7);
    a.getCallback(7)();
    EXPECT_EQ(called, 1);
    a.getArgsCallback(8)(Args{5});
    EXPECT_EQ(withArgs, 5);
    // Fatal on null, because the next line dereferences the pointer.
    ASSERT_NE(a.getObject<Payload>(9), nullptr);
    EXPECT_EQ(a.getObject<Payload>(9)->id, 9);
}

TEST(ArgsTest, MissingOrMistypedReadsAreEmpty) {
    // The nullptr fills position 3 with an empty element, so the size is 4 and index 4 is the
    // first one past the end.
    const Args a{std::string("7"), 3, true, nullptr};
    // Wrong type at a valid position.
    EXPECT_EQ(a.getInt(0), 0);
    EXPECT_EQ(a.getString(1), "");
    EXPECT_EQ(a.getInt(2), 0);
    EXPECT_FALSE(a.getBool(1));
    EXPECT_FALSE(a.getCallback(1));
    EXPECT_FALSE(a.getArgsCallback(0));
    EXPECT_EQ(a.getObject<Payload>(1), nullptr);
    // Empty element and out of range, both sides.
    EXPECT_FALSE(a.has(3));
    for (int i : {-1, 4, 100}) {
        EXPECT_EQ(a.getInt(i), 0);
        EXPECT_EQ(a.getString(i), "");
        EXPECT_FALSE(a.getCallback(i));
        EXPECT_EQ(a.typeAt(i), ArgValue::Type::Empty);
    }
    // Widening reads are allowed, narrowing ones are not.
    EXPECT_EQ(a.getInt64(1), 3);
    EXPECT_DOUBLE_EQ(a.getDouble(1), 3.0);
    // The stored type decides, not the value: 5 would fit an int but still reads as 0.
    EXPECT_EQ(Args{std::int64_t(5)}.getInt(0), 0);
    EXPECT_EQ(Args{2.0}.getInt(0), 0);
}

/*
 * Checks only that these headers compile and a test can run.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"

using namespace eng;

TEST(Node, Placeholder) { EXPECT_TRUE(true); }

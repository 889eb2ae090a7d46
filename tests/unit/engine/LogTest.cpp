#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <vector>

TEST(Log, AssertReportsMessageFunctionAndLineAndCarriesOn) {
    std::vector<std::string> lines;
    auto previous = engine::setLogSink([&](const std::string& l) { lines.push_back(l); });
    engine::logAssert("bad index", "load", 42);
    engine::log("value %d", 7);
    engine::setLogSink(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "bad index function:load line:42");
    EXPECT_EQ(lines[1], "value 7");
}

// %n shows whether a line was formatted at all: not for the dropping sink, again once a keeping
// sink replaces it.
TEST(Log, TheDroppingSinkSkipsFormatting) {
    std::vector<std::string> lines;
    auto previous = engine::setLogSink(engine::dropLogLine);
    int formatted = -1;
    engine::log("abc%n", &formatted);
    EXPECT_EQ(formatted, -1);
    engine::setLogSink([&](const std::string& l) { lines.push_back(l); });
    engine::log("abc%n", &formatted);
    engine::setLogSink(previous);
    EXPECT_EQ(formatted, 3);
    EXPECT_EQ(lines, std::vector<std::string>{"abc"});
}

#pragma once
// Field by field, so that a failure names the field that differs.
#include "Engine/Utility/Utility.h"

#include <gtest/gtest.h>

namespace testing_support {

inline void expectBuildInfo(const BuildInfoStruct& got, const BuildInfoStruct& want) {
    EXPECT_EQ(got.buildTime, want.buildTime);
    EXPECT_EQ(got.gold, want.gold);
    EXPECT_EQ(got.elixir, want.elixir);
    EXPECT_EQ(got.darkElixir, want.darkElixir);
    EXPECT_EQ(got.coin, want.coin);
    EXPECT_EQ(got.count, want.count);
    EXPECT_EQ(got.maxCount, want.maxCount);
    EXPECT_EQ(got.text, "");
    EXPECT_EQ(got.townHallLevelRequired, want.townHallLevelRequired);
}

} // namespace testing_support

#include "Engine/Utility/CheckShared.h"
#include "engine/actions/Actions.h"
#include "support/AppFixture.h"

namespace {

class CheckSharedTest : public testing_support::AppFixture {};

// Without a Java side the share never reports a result.
TEST_F(CheckSharedTest, AShareThatNeverEndsStopsBeingPolledWithoutTheCallback) {
    int calls = 0;
    engine::RefPtr<CheckShared> watch(CheckShared::create(engine::CallFunc::create([&] { ++calls; })));
    watch->retain(); // the starter's reference, dropped by the checker itself
    watch->start();
    step(1.f / 60);
    const unsigned held = watch->retainCount();
    runFor(CheckShared::kTimeOutSeconds - 5, 0.5f);
    EXPECT_EQ(watch->retainCount(), held);
    EXPECT_FALSE(log->contains("share check timed out"));
    runFor(10, 0.5f);
    EXPECT_TRUE(log->contains("share check timed out"));
    EXPECT_EQ(watch->retainCount(), held - 1);
    log->clear();
    runFor(5, 0.5f);
    EXPECT_FALSE(log->contains("check share"));
    EXPECT_EQ(calls, 0);
}

} // namespace

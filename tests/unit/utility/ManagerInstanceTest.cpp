#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/InstanceRegistry.h"
#include "support/AppFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> events;

// A plain manager and a counted one, each noting when it is made, told it is the instance, told
// it is ending, and gone.
class PlainMgr : public ManagerInstance<PlainMgr> {
public:
    ~PlainMgr() { events.push_back("plain gone"); }

private:
    // The base makes the object and calls the two hooks, all of them private here, so it needs to
    // be a friend.
    friend class ManagerInstance<PlainMgr>;
    PlainMgr() { events.push_back("plain made"); }
    // The text noted depends on whether the instance pointer is set by now. The tests expect it to
    // be, so a hook may reach its manager through getCurInstance().
    void instanceMade() { events.push_back(getCurInstance() == this ? "plain is the instance" : "plain not yet"); }
    // At this point the pointer has to be cleared already, though the object is still whole.
    void instanceEnding() { events.push_back(getCurInstance() ? "plain ending, still given" : "plain ending"); }
};

class CountedMgr : public engine::Ref, public ManagerInstance<CountedMgr> {
public:
    ~CountedMgr() override { events.push_back("counted gone"); }

private:
    friend class ManagerInstance<CountedMgr>;
    CountedMgr() { events.push_back("counted made"); }
    void instanceMade() { events.push_back(getCurInstance() == this ? "counted is the instance" : "counted not yet"); }
    void instanceEnding() { events.push_back(getCurInstance() ? "counted ending, still given" : "counted ending"); }
};

// Without hooks of its own.
class BareMgr : public ManagerInstance<BareMgr> {
    friend class ManagerInstance<BareMgr>;
    BareMgr() = default;
};

bool registered(const std::string& name) {
    const std::vector<std::string> walk = engine::InstanceRegistry::walkOrder({});
    return std::find(walk.begin(), walk.end(), name) != walk.end();
}

class ManagerInstanceTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Cleared after the base set-up, so events noted by earlier tests or during that set-up do
        // not count.
        events.clear();
    }
};

// Hides the manager's type behind plain function pointers, so one test body can run for both
// kinds; the lambdas below capture nothing and therefore convert to them.
struct Kind {
    const char* name;
    void* (*get)();
    void* (*cur)();
    void (*destroy)();
};

template <class T> Kind kindOf(const char* name) {
    return {name, [] { return static_cast<void*>(T::getInstance()); },
            [] { return static_cast<void*>(T::getCurInstance()); }, [] { T::destroyInstance(); }};
}

TEST_F(ManagerInstanceTest, MadeOnceOnFirstUseRegisteredAndDestroyed) {
    for (const Kind& k : {kindOf<PlainMgr>("plain"), kindOf<CountedMgr>("counted")}) {
        SCOPED_TRACE(k.name);
        const std::string n = k.name;
        events.clear();
        EXPECT_EQ(k.cur(), nullptr) << "never made by asking for the current one";
        void* first = k.get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(k.get(), first);
        EXPECT_EQ(k.cur(), first);
        EXPECT_EQ(events, (std::vector<std::string>{n + " made", n + " is the instance"}));
        k.destroy();
        EXPECT_EQ(k.cur(), nullptr);
        EXPECT_EQ(events, (std::vector<std::string>{n + " made", n + " is the instance", n + " ending", n + " gone"}));
        k.destroy(); // nothing left to destroy
        EXPECT_EQ(events.size(), 4u);
        EXPECT_NE(k.get(), nullptr) << "made anew after being destroyed";
        // One full life notes four events; the new object adds "made" and "is the instance", which
        // gives six.
        EXPECT_EQ(events.size(), 6u);
    }
    EXPECT_TRUE(registered("PlainMgr"));
    EXPECT_TRUE(registered("CountedMgr"));
}

TEST_F(ManagerInstanceTest, TheRegistryWalkDestroysThem) {
    PlainMgr::getInstance();
    CountedMgr::getInstance();
    BareMgr::getInstance();
    engine::InstanceRegistry::destroyAll({});
    EXPECT_EQ(PlainMgr::getCurInstance(), nullptr);
    EXPECT_EQ(CountedMgr::getCurInstance(), nullptr);
    EXPECT_EQ(BareMgr::getCurInstance(), nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), "plain gone"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "counted gone"), events.end());
}

TEST_F(ManagerInstanceTest, ACountedManagerHeldElsewhereOutlivesItsDestroyAndIsForgottenWhenItEnds) {
    CountedMgr* held = CountedMgr::getInstance();
    held->retain();
    // This gives up the manager's own reference. The one retained above keeps the object alive, so
    // it is told it is ending but is not gone until the release below.
    CountedMgr::destroyInstance();
    EXPECT_EQ(CountedMgr::getCurInstance(), nullptr);
    EXPECT_EQ(events.back(), "counted ending");
    held->release();
    EXPECT_EQ(events.back(), "counted gone");

    // Released to its end while still the instance: not given out afterwards.
    CountedMgr* again = CountedMgr::getInstance();
    // Nothing was retained here, so this release drops the manager's own reference and ends the
    // object without destroyInstance(). The instance pointer must be cleared all the same, or it
    // would dangle.
    again->release();
    EXPECT_EQ(events.back(), "counted gone");
    EXPECT_EQ(CountedMgr::getCurInstance(), nullptr);
}

} // namespace

namespace {

// A manager with virtual operations, and a test's stand-in for it.
class VirtualMgr : public ManagerInstance<VirtualMgr> {
public:
    virtual ~VirtualMgr() = default;
    virtual std::string who() const { return "manager"; }

protected:
    friend class ManagerInstance<VirtualMgr>;
    VirtualMgr() = default;
};

class StandIn : public VirtualMgr {
public:
    ~StandIn() override { events.push_back("stand-in gone"); }
    std::string who() const override { return "stand-in"; }
};

TEST_F(ManagerInstanceTest, AStandInIsTheInstanceUnderTheManagersNameUntilDestroyed) {
    StandIn* made = VirtualMgr::makeInstanceAs<StandIn>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(VirtualMgr::getInstance(), made);
    EXPECT_EQ(VirtualMgr::getInstance()->who(), "stand-in");
    EXPECT_TRUE(registered("VirtualMgr"));
    // An existing instance is given back if it is of the type asked for; with the plain manager in
    // place, as further down, the answer is null and the manager stays.
    EXPECT_EQ(VirtualMgr::makeInstanceAs<StandIn>(), made) << "one instance";
    VirtualMgr::destroyInstance();
    EXPECT_EQ(events, std::vector<std::string>{"stand-in gone"});
    EXPECT_EQ(VirtualMgr::getCurInstance(), nullptr);

    // Once the manager itself is made, no stand-in replaces it.
    EXPECT_EQ(VirtualMgr::getInstance()->who(), "manager");
    EXPECT_EQ(VirtualMgr::makeInstanceAs<StandIn>(), nullptr);
    VirtualMgr::destroyInstance();
}

} // namespace

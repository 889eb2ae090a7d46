/*
 * Registers fake destroy steps and checks the order in which the registry walks them, how often a
 * walk repeats, and what it resets. The fakes write their number to ran and can register another
 * fake while they run, which stands for one instance being made again during another's
 * destruction. Their names, the armed flag and the remake table are file-wide and outlive each
 * test, so SetUp and TearDown put them back to idle. Separate tests cover the autorelease pool,
 * the resetting of statics and the names made from types.
 */
#include "engine/base/Director.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Ref.h"
#include "support/AppFixture.h"

#include <string>
#include <vector>

namespace {

using engine::InstanceRegistry;

// Stand-in destroy steps. Once registered they stay registered for the rest of the process, so
// they record and remake only while a test arms them, and not under the name "idle".
constexpr int kFakes = 4;
bool armed = false;
std::vector<int> ran;
std::string fakeName[kFakes];
// The fake each one registers anew when it runs; -1 for none.
int remakeOf[kFakes] = {-1, -1, -1, -1};

void onFake(int n);
// A step is called without arguments, so each number needs a function of its own to tell onFake()
// who ran.
template <int N> void fake() { onFake(N); }
const InstanceRegistry::Destroy kFake[kFakes] = {&fake<0>, &fake<1>, &fake<2>, &fake<3>};

// Adding a step again replaces its entry and makes it the newest. Entries go by step, not by name:
// fakes 0 and 2 may both be "t.X", but fake 0 has one entry.
void make(int fake, const std::string& name) {
    fakeName[fake] = name;
    InstanceRegistry::add(name, kFake[fake]);
}

void idleAll() {
    for (int i = 0; i < kFakes; ++i) make(i, "idle");
}

void onFake(int n) {
    // Walks started elsewhere in the process also reach these steps, so they do nothing unless
    // armed and named.
    if (!armed || fakeName[n] == "idle") return;
    ran.push_back(n);
    const int other = remakeOf[n];
    if (other >= 0) make(other, fakeName[other]);
}

// A walk also lists the engine's own instances and the idle fakes; the "t." prefix picks out those
// of the running test.
std::vector<std::string> fakeNamesIn(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : names)
        if (n.compare(0, 2, "t.") == 0) out.push_back(n);
    return out;
}

class InstanceRegistryTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Steps registered by an earlier test keep their entries.
        idleAll();
        for (int i = 0; i < kFakes; ++i) remakeOf[i] = -1;
        ran.clear();
    }
    void TearDown() override {
        // Disarmed before the base class tears down, so a step run from there records and remakes
        // nothing.
        armed = false;
        idleAll();
        for (int i = 0; i < kFakes; ++i) remakeOf[i] = -1;
        AppFixture::TearDown();
    }
};

struct Made {
    int fake;
    const char* name;
};

struct OrderCase {
    const char* what;
    std::vector<Made> made;
    std::vector<std::string> order;
    std::vector<std::string> walk;
};

TEST_F(InstanceRegistryTest, TheWalkTakesTheListedInTheirOrderThenTheOthersNewestFirst) {
    const OrderCase cases[] = {
        {"listed first, in the list's order",
         {{0, "t.A"}, {1, "t.B"}, {2, "t.C"}},
         {"t.C", "t.A"},
         {"t.C", "t.A", "t.B"}},
        {"unlisted newest first", {{0, "t.A"}, {1, "t.B"}, {2, "t.C"}}, {}, {"t.C", "t.B", "t.A"}},
        {"made anew is the newest", {{0, "t.A"}, {1, "t.B"}, {0, "t.A"}}, {}, {"t.A", "t.B"}},
        {"one name twice", {{0, "t.X"}, {1, "t.Y"}, {2, "t.X"}}, {"t.X"}, {"t.X", "t.X", "t.Y"}},
        {"a listed name never made", {{0, "t.A"}}, {"t.Z", "t.A"}, {"t.A"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Renames the fakes of the case before, which would otherwise still pass the "t." filter.
        idleAll();
        for (const Made& m : c.made) make(m.fake, m.name);
        // In the first case the list gives t.C and then t.A, and t.B follows as the one left over.
        // With an empty list the same three come out newest first: t.C, t.B, t.A.
        EXPECT_EQ(fakeNamesIn(InstanceRegistry::walkOrder(c.order)), c.walk);
    }
}

TEST_F(InstanceRegistryTest, TheApplicationsWalkDestroysOnlyTheListedOnesOnce) {
    make(0, "t.A");
    make(1, "t.B");
    make(2, "t.C");
    remakeOf[1] = 0; // destroying B makes A anew: the exit does not go round again
    armed = true;
    // B runs first and registers A again, then A runs in its place in the list. A's new entry
    // brings no second run, and t.C is never called because it is not listed.
    InstanceRegistry::destroyListed({"t.B", "t.A"});
    EXPECT_EQ(ran, (std::vector<int>{1, 0}));
}

TEST_F(InstanceRegistryTest, TheWholeWalkGoesRoundAgainForWhatADestroyMadeAnew) {
    make(0, "t.A");
    make(1, "t.B");
    remakeOf[1] = 0;
    armed = true;
    // The first round runs A as listed, then B, which registers A again. The second round finds
    // that entry and runs A once more, giving 0, 1, 0.
    InstanceRegistry::destroyAll({"t.A"});
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 0}));
}

TEST_F(InstanceRegistryTest, TwoStepsMakingEachOtherAnewEndTheWalkWithALine) {
    make(0, "t.A");
    make(1, "t.B");
    remakeOf[0] = 1;
    remakeOf[1] = 0;
    armed = true;
    // Each round runs both fakes and leaves work for the next, so the limit of 8 walks ends it: 8
    // times 2 is 16 runs.
    InstanceRegistry::destroyAll({});
    armed = false;
    EXPECT_TRUE(log->contains("instances still made anew after 8 walks"));
    EXPECT_EQ(ran.size(), 16u);
}

class Probe : public engine::Ref {
public:
    // The flag belongs to the caller and must outlive the probe, whose destructor writes to it.
    explicit Probe(bool* gone) : gone_(gone) {}
    ~Probe() override { *gone_ = true; }

private:
    bool* gone_;
};

// Also without a director, whose own end drains the pool.
TEST_F(InstanceRegistryTest, TheWholeWalkReleasesWhatWaitsInTheAutoreleasePool) {
    engine::Director::destroyInstance();
    bool gone = false;
    (new Probe(&gone))->autorelease();
    // The listed walk leaves the pool alone, so the probe lives on; the whole walk then drains it.
    InstanceRegistry::destroyListed({});
    EXPECT_FALSE(gone);
    InstanceRegistry::destroyAll({});
    EXPECT_TRUE(gone);
}

int probeCount = 7;
ENGINE_RESETS_TO_START(probeCount);
std::string probeText = "start";
ENGINE_RESETS_TO_START(probeText);
int probeCleared = 3;
// This step brings its own function, so the reset gives 0 and not the 3 the variable started with.
// The macro above instead returns a variable to its starting value.
const engine::ResetStep resetCleared("probeCleared", [] { probeCleared = 0; });

TEST_F(InstanceRegistryTest, StaticsGoBackToTheirStartOrThroughTheirOwnReset) {
    probeCount = 1;
    probeText = "changed";
    probeCleared = 5;
    // Runs every reset step registered in the process, not just the three of this test.
    InstanceRegistry::resetStatics();
    EXPECT_EQ(probeCount, 7);
    EXPECT_EQ(probeText, "start");
    EXPECT_EQ(probeCleared, 0);
    const std::vector<std::string> names = InstanceRegistry::resetNames();
    std::vector<std::string> mine;
    for (const std::string& n : names)
        if (n.compare(0, 5, "probe") == 0) mine.push_back(n);
    EXPECT_EQ(mine, (std::vector<std::string>{"probeCount", "probeText", "probeCleared"})) << "in registration order";
}

struct Outer {
    struct Inner {};
};
template <class T> struct Holder {};

TEST(InstanceRegistryNames, AClassIsNamedWithoutItsNamespaces) {
    // The namespace and the enclosing class are cut from the front, so Outer::Inner gives "Inner".
    // A template argument keeps its namespace, which means the cut must not go by the last "::" in
    // the text.
    const std::pair<std::string, std::string> cases[] = {
        {InstanceRegistry::nameOf<engine::Director>(), "Director"},
        {InstanceRegistry::nameOf<Probe>(), "Probe"},
        {InstanceRegistry::nameOf<Outer::Inner>(), "Inner"},
        {InstanceRegistry::nameOf<Holder<engine::Director>>(), "Holder<engine::Director>"},
        {InstanceRegistry::nameOf<int>(), "int"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.first, c.second);
}

} // namespace

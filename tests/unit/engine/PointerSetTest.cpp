#include "engine/base/PointerSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace {

const void* at(uintptr_t n) { return reinterpret_cast<const void*>(n * 16); }

// The set answers as a plain set does through insertions and erasures, with the erased slots of a
// long run of both reused, and the table grown past many sizes.
TEST(PointerSet, AnswersAsAPlainSet) {
    const struct {
        const char* name;
        uintptr_t span; // pointers drawn from this many aligned addresses
        int operations;
        int eraseOneIn;
    } cases[] = {
        {"a few, mostly kept", 8, 200, 4},
        {"many, mostly kept", 20000, 40000, 4},
        {"many, as many erased as kept", 5000, 60000, 2},
        {"few at a time, long churn", 64, 100000, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 draw(7);
        engine::PointerSet set;
        std::set<const void*> plain;
        for (int i = 0; i < c.operations; ++i) {
            const void* p = at(1 + draw() % c.span);
            if (static_cast<int>(draw() % static_cast<unsigned>(c.eraseOneIn)) == 0) {
                set.erase(p);
                plain.erase(p);
            } else {
                set.insert(p);
                plain.insert(p);
            }
            ASSERT_EQ(set.count(p), plain.count(p)) << "operation " << i;
        }
        EXPECT_EQ(set.size(), plain.size());
        for (uintptr_t n = 0; n <= c.span + 1; ++n) ASSERT_EQ(set.count(at(n)), plain.count(at(n))) << n;
    }
}

TEST(PointerSet, TheNullPointerIsAnEntryLikeAnyOther) {
    engine::PointerSet set;
    EXPECT_EQ(set.count(nullptr), 0u);
    set.insert(nullptr);
    set.insert(at(3));
    EXPECT_EQ(set.count(nullptr), 1u);
    EXPECT_EQ(set.size(), 2u);
    set.erase(nullptr);
    EXPECT_EQ(set.count(nullptr), 0u);
    EXPECT_EQ(set.count(at(3)), 1u);
    EXPECT_EQ(set.size(), 1u);
}

} // namespace

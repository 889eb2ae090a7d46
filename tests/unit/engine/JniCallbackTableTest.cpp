/*
 * Checks a table that hands out a number for each stored callback and gives the callback back once
 * for that number. add() returns the id, and take() moves the entry out into the caller's variable
 * or returns false. remove() drops an entry without handing it over.
 */
#include "engine/jni/JniCallbackTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

using Table = engine::JniCallbackTable<std::function<int()>>;

TEST(JniCallbackTable, AnIdFindsItsCallbackOnceAndNoOtherNumberFindsAnything) {
    Table table;
    jlong a = table.add([] { return 1; });
    jlong b = table.add([] { return 2; });
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
    std::function<int()> fn;
    EXPECT_FALSE(table.take(0, fn));
    EXPECT_FALSE(table.take(b + 1000, fn));
    // Ids come back from outside as plain numbers, so zero, unissued and negative ones must simply
    // miss.
    EXPECT_FALSE(table.take(-a, fn));
    ASSERT_TRUE(table.take(b, fn));
    EXPECT_EQ(fn(), 2);
    // A repeated answer is ignored.
    EXPECT_FALSE(table.take(b, fn));
    EXPECT_TRUE(table.remove(a));
    EXPECT_FALSE(table.take(a, fn));
    EXPECT_EQ(table.size(), 0u);
}

TEST(JniCallbackTable, IdsAreNeverReused) {
    Table table;
    jlong first = table.add([] { return 0; });
    table.remove(first);
    EXPECT_NE(table.add([] { return 0; }), first);
}

TEST(JniCallbackTable, ThreadsAddAndTakeWithoutLosingAny) {
    Table table;
    std::vector<std::thread> threads;
    std::vector<jlong> ids[4];
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Each thread appends to its own ids[t], so the table is the one object they share.
            for (int i = 0; i < 500; ++i) ids[t].push_back(table.add([t] { return t; }));
        });
    for (auto& th : threads) th.join();
    // Read after all threads have joined: 4 times 500 adds, with none lost or overwritten.
    EXPECT_EQ(table.size(), 2000u);
    for (int t = 0; t < 4; ++t)
        for (jlong id : ids[t]) {
            std::function<int()> fn;
            ASSERT_TRUE(table.take(id, fn));
            EXPECT_EQ(fn(), t);
        }
}

#pragma once
// A random source for a test: the draws it is given, in order, then the low end of each range;
// every range asked is kept, so a test can see what the code drew for.
#include "Engine/Utility/Utility.h"

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

namespace testing_support {

class ScriptedDraws : public RandomDrawSource {
public:
    int draw(int a, int b) override {
        asked.emplace_back(a, b);
        if (values.empty()) return a;
        const int v = values.front();
        values.pop_front();
        return v;
    }
    // These draws come next, the ranges asked start afresh, and the game draws from here.
    void use(std::initializer_list<int> next) {
        values = next;
        asked.clear();
        Utility::setDrawSource(this);
    }
    std::deque<int> values;
    std::vector<std::pair<int, int>> asked;
};

} // namespace testing_support

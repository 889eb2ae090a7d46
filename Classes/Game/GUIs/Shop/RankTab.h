#pragma once

// The rankings tab. One per process.
class RankTab {
public:
    static RankTab* getInstance();
    // The instance if it has been made, else nullptr.
    static RankTab* getCurInstance();
    static void destroyInstance();
    virtual ~RankTab() = default;

protected:
    RankTab() = default;
};

#pragma once

// The common tabbed window. One per process.
class ClanGUI {
public:
    static ClanGUI* getInstance();
    // The instance if it has been made, else nullptr.
    static ClanGUI* getCurInstance();
    static void destroyInstance();
    virtual ~ClanGUI() = default;

protected:
    ClanGUI() = default;
};

#pragma once
// A resource registry the start-up does not use: nothing counts as loaded and loading does nothing.
#include <string>

class ResMgr {
public:
    static ResMgr* getInstance();
    static void destroyInstance();
    virtual ~ResMgr() = default;
    virtual bool checkResIsLoaded(const std::string& name);
    virtual void loadRes(const std::string& name);

private:
    ResMgr() = default;
};

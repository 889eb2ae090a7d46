#pragma once
// The gift dialog a town-hall upgrade opens (levels 2 to 7): the level's gift, and a share that
// brings a second one.
#include "Engine/Utility/ManagerInstance.h"

class UpgradeTHGiftDialog : public ManagerInstance<UpgradeTHGiftDialog> {
public:
    static constexpr int kFirstGiftLevel = 2;
    static constexpr int kLastGiftLevel = 7;

    virtual ~UpgradeTHGiftDialog() = default;
    // Opens on the gift of that town-hall level; other levels have none.
    virtual void startWithLevel(int level);
    // The share went through.
    virtual void shareSuccess();

    bool isShowing() const { return showing; }
    int getLevel() const { return level; }
    bool isShared() const { return shared; }
    void close() { showing = false; }

protected:
    friend class ManagerInstance<UpgradeTHGiftDialog>;
    UpgradeTHGiftDialog() = default;
    bool showing = false;
    int level = 0;
    bool shared = false;
};

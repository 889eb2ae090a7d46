#pragma once
// A shield bought from the shop. The G is taken when the player accepts and the purchase goes to
// the server (1018); the new shield end and the next purchase time wait for its answer: a success
// sets them (and the head-up display's countdown), an error gives the G back and keeps the times
// as they were. One purchase waits at a time.
#include "Engine/Utility/ManagerInstance.h"

struct UserInfoStruct;

class ShieldPurchase : public ManagerInstance<ShieldPurchase> {
public:
    virtual ~ShieldPurchase() = default;

    // Pays shield `index` (any index but 1 and 2 is shield 0) and sends the purchase: false when
    // one still waits for its answer or the player has too little G (CityMgr::useG's offer then
    // shows), nothing sent or changed.
    virtual bool buy(int index);
    // The server's answer to the purchase that waits; an answer with none waiting is logged.
    virtual void onAnswer(bool accepted);
    bool isWaiting() const { return waiting; }

    // When shield `index` may be bought again: the profile keeps one time per shield.
    static long long& nextPurchaseTime(UserInfoStruct& profile, int index);
    static long long nextPurchaseTime(const UserInfoStruct& profile, int index);

protected:
    friend class ManagerInstance<ShieldPurchase>;
    ShieldPurchase() = default;

    bool waiting = false;
    int index = 0;
    int paid = 0;
    long long newEnd = 0;
    long long newNextPurchase = 0;
};

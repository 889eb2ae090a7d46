#pragma once
// Local notifications: scheduled on the device when the game leaves the foreground from the
// player's own city (finished constructions and upgrades, trained troops, the end of the shield,
// a re-login reminder).
#include "Engine/Utility/ManagerInstance.h"

#include <map>
#include <string>
#include <utility>

class CNotification : public ManagerInstance<CNotification> {
public:
    static CNotification* shared();
    static void purge();
    virtual ~CNotification() = default;

    // Schedules one notification due at `when` (device time, seconds since 1970); nothing when
    // that is not in the future.
    void addNotify(const std::string& text, long long when);
    // Hands the scheduled notifications to the system.
    void showNotify();
    virtual void cancelAll();
    // Schedules the notifications of the player's running jobs, once until the next cancelAll.
    virtual void startNotification();

    // The device clock in whole seconds.
    static long long getCurrentTime();
    // A server-clock time as a device time.
    static long long serverToDevice(long long serverTime);

    void addNotifyHavertIsland();
    // Log-in gift reminders: "SYSTEM_NOTIFY_LOGIN_FOR_G" (filled with the amount) at 08:00 device
    // time of each coming day of this month whose month gift ("json/MonthyGift.json", entry i
    // for day i + 1) is premium currency.
    void getNextTimeBonusG();
    void insertBuildingTime(long long duration, const std::string& key);

    bool isStarted() const { return started; }
    const std::map<std::string, std::pair<std::string, long long>>& getPendingBuildingTexts() const {
        return pendingBuildingTexts;
    }

protected:
    friend class ManagerInstance<CNotification>;
    CNotification() = default;
    bool started = false;
    std::map<std::string, std::pair<std::string, long long>> pendingBuildingTexts;
};

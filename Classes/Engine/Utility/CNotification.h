#pragma once
// Local notifications: scheduled on the device when the game goes to the background.

class CNotification {
public:
    static CNotification* shared();
    static void purge();
    virtual ~CNotification() = default;

    virtual void cancelAll();
    // Schedules the notifications of the player's running jobs.
    virtual void startNotification();

    int cancelCount() const { return cancels; }
    int startCount() const { return starts; }

protected:
    CNotification() = default;
    int cancels = 0;
    int starts = 0;
};

#pragma once
// The bomber event: bombers earned by charging G, eight chests behind walls, a bomber spent on
// each chest the server picks. The dialog is reached through BomberView.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <string>
#include <vector>

class BomberMgr : public ManagerInstance<BomberMgr> {
public:
    static constexpr int kChests = 8;
    static constexpr const char* kConfigFile = "json/BomberEvent.json";
    static constexpr const char* kReceiveNoticeKey = "L_Receive_Bomber";
    // The city's notice on the event's button.
    static constexpr const char* kBadge = "btn_bomber";
    static constexpr int kDefaultGPerBomber = 200;
    // A spin unanswered this long (seconds) is given up: the dialog may close again.
    static constexpr int kAnswerSeconds = 15;
    // G per bomber; above 0.
    static int NUM_G_BUY_ONE_BOMBER;

    virtual ~BomberMgr() = default;

    // Reads the chests' gifts, the G per bomber and the tutorial pages (a bad file keeps the
    // defaults and gives empty gifts).
    void loadConfig();
    void loadTutorialUrlConfig();

    // One city logic run while the event runs: the soldier, while the dialog is up, and the
    // spin's answer awaited.
    virtual void loop();
    // A spin sent at least kAnswerSeconds before `at` and still unanswered fails.
    void checkSpinAnswer(long long at);
    // Asks the server for the event's state (7070, no body).
    virtual void getInfo();
    // The state asked for, then the dialog.
    virtual void showBomberGui();
    // Asks which chest opens (7069); refused while one is under way or without a bomber.
    virtual bool spinGacha();

    // 7070: the bombers held and the G charged.
    virtual void onGetBomberEventInfo(int bombers, int charged);
    // 7069: the chest to open; one outside 0..7 is dropped and frees the dialog.
    virtual void onGetBomberSpinGacha(int chest);
    // 7069 refused or unreadable: nothing opens and the dialog may close again.
    virtual void onSpinFailed();
    // The opened chest's gift, credited: to the resources, or to item 14 when held.
    virtual void receiveGift(int chest);
    // The chest's gift handed out: the next spin may start.
    virtual void giftDone();

    // The smallest multiple of the G per bomber strictly above `charged`.
    static long long nextGoal(long long charged);
    // The gift of chest `chest`, empty outside 0..7.
    const std::vector<DataInventoryItem>& giftOf(int chest) const;
    static bool isChest(int chest) { return chest >= 0 && chest < kChests; }

    int bombers = 0;
    int gCharged = 0;
    bool spinPending = false;
    bool infoRequested = false;
    std::vector<std::string> tutorialUrls;
    std::vector<std::vector<DataInventoryItem>> chestGifts;

protected:
    long long spinSentAt = 0; // 0: no answer awaited
    friend class ManagerInstance<BomberMgr>;
    BomberMgr() { loadConfig(); }
};

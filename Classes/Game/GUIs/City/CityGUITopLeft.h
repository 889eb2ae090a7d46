#pragma once
// The top-left part of the city's head-up display (the player's name, level and inbox). It hears
// of the features' badges and the events from GameDataMgr while both exist.
#include "Game/Data/DataMessage.h"
#include "Game/Data/GameDataListener.h"
#include "Game/GUIs/City/CityGuiButtonPart.h"

#include <set>
#include <string>

class LabelBM;
namespace fr {
class Button;
}

class CityGUITopLeft : public CityGuiButtonPart, public GameDataListener {
public:
    static constexpr size_t kTutorialButtons = 4;
    static constexpr const char* kInboxButtonName = "button_inbox";
    static constexpr const char* kInboxPicture = "tarn_gui/NewProject/button_inbox.png";
    static constexpr int kInboxTag = 3;
    static constexpr float kInboxButtonSize = 70.f;
    // The level panel's height above the inbox button, and the margin from the screen's edge.
    static constexpr float kLevelPanelHeight = 90.f;
    static constexpr float kMargin = 10.f;
    static CityGUITopLeft* create() { return engine::create<CityGUITopLeft>(); }
    ~CityGUITopLeft() override;
    bool init() override;
    void onBadgeRaised(const std::string& badge) override { showNotify(badge); }
    void onEventsChanged() override { checkEvent(); }
    void initGUI() override;
    std::string typeName() const override { return "CityGUITopLeft"; }
    // Rewrites the level, name and notices from the player state.
    virtual void updateData() {}
    // Rewrites the player's name (and figures) from the player state, after a rename.
    virtual void updateUserInfo();
    std::string shownName;
    // The level-up effect over the level badge; the last level it was shown for is kept.
    virtual void showEffectLevelUp(int level) { levelUpShown = level; }
    int levelUpShown = 0;
    // Opens the gift offer for spending premium currency.
    virtual void openGiftForUseG() { ++giftOffersOpened; }
    int giftOffersOpened = 0;
    // Shows the buttons of the events that are open now.
    virtual void checkEvent() { ++eventChecks; }
    int eventChecks = 0;

    // The notice mark of the button named by the key (such as "daily_quest").
    virtual void showNotify(const std::string& key) { notices.insert(key); }
    virtual void hideNotify(const std::string& key) { notices.erase(key); }
    bool isNotifyShown(const std::string& key) const { return notices.count(key) != 0; }
    // The inbox button's badge with the number of attacks since the last look (0: hidden).
    virtual void showInboxNotice(int count);
    virtual void hideInboxNotice();
    int getInboxNotice() const { return inboxNotice; }
    // The inbox: hides the badge and opens the battle reports.
    virtual void onInbox(engine::Ref* sender, unsigned event);
    fr::Button* getInboxButton() const { return inboxButton; }
    // The badge's label (null until a count was shown).
    LabelBM* getInboxBadge() const { return inboxBadge; }

    // The picture of event notice `index` of the notice window (the notice's text with ".jpg"),
    // asked for unless the window opened by itself today; web addresses only.
    virtual void getImage(const DataMessage& notice, int index);
    // Its answer: the picture becomes the notice window's tab of that index.
    void onGetImg(engine::Ref* client, engine::Ref* response);
    static constexpr const char* kPopupDateKey = "POPUP_DATE";

    // The player's level and name (a child; null before initGUI).
    engine::Node* levelPanel = nullptr;

protected:
    void drawInboxBadge();

    std::set<std::string> notices;
    int inboxNotice = 0;
    fr::Button* inboxButton = nullptr; // a child of `buttons`
    LabelBM* inboxBadge = nullptr;     // a child of the inbox button
};

#pragma once
// The top-left part of the city's head-up display, built from its layout: the player's name,
// level, experience and trophies, the inbox, the ranking, the daily quest, the gifts, the
// tournament and the event buttons with the event slider. It hears of the features' badges and
// the events from GameDataMgr while both exist.
#include "Game/Data/DataMessage.h"
#include "Game/Data/GameDataListener.h"
#include "Game/GUIs/City/CityGuiButtonPart.h"

#include <set>
#include <string>

class EventSlider;
class NotifyIcon;
namespace CustomExt {
class UIWidget;
}
namespace fr {
class Button;
}

class CityGUITopLeft : public CityGuiButtonPart, public GameDataListener {
public:
    static constexpr size_t kTutorialButtons = 4;
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/MainGui_TopLeft.json";
    static constexpr const char* kInboxButtonName = "buttonInbox";
    static constexpr int kInboxTag = 3;
    static constexpr int kTournamentTag = 4;
    static constexpr int kLevelInvestmentTag = 5;
    static constexpr int kBomberTag = 6;
    static constexpr int kBannerZOrder = 100000;
    // The ranking window's mode value.
    static constexpr int kRankingMode = 3;
    // The news popup opens by itself only after the tutorial's last step.
    static constexpr int kLastTutorialStep = 69;

    static CityGUITopLeft* create() { return engine::create<CityGUITopLeft>(); }
    ~CityGUITopLeft() override;
    bool init() override;
    void onBadgeRaised(const std::string& badge) override { showNotify(badge); }
    void onBadgeCleared(const std::string& badge) override { hideNotify(badge); }
    void onEventsChanged() override { checkEvent(); }
    void initGUI() override;
    std::string typeName() const override { return "CityGUITopLeft"; }

    // The periodic refresh from the player's own profile: only the figures whose value differs
    // from what it last wrote.
    virtual void updateData();
    // Writes the name, level, trophies, experience and its bar from the shown city's profile.
    virtual void updateUserInfo();
    std::string shownName;
    // The level-up banner; a second one replaces the first.
    virtual void showEffectLevelUp(int level);
    int levelUpShown = 0;
    engine::Node* getLevelUpEffect() const { return levelUpEffect; }
    // The treasure-hunt gift (the city's own call, and the button's handler).
    // The spend-G board, from its button or the feature notice.
    virtual void openGiftForUseG();
    int giftOffersOpened = 0;
    // The buttons by game state (see the table in the source); then the events with
    // `withEvents`, else the slider exactly in the own city.
    void showButton(bool withEvents) override;
    // The event-dependent buttons, the slider and their places.
    virtual void checkEvent();
    int eventChecks = 0;
    // Whether the synchronised clock lies in the month gift's window (both ends in it).
    static bool isMonthGift();

    // The notice badge (tag 141) of the named button (such as "daily_quest").
    virtual void showNotify(const std::string& key);
    virtual void hideNotify(const std::string& key);
    bool isNotifyShown(const std::string& key) const { return notices.count(key) != 0; }
    // The inbox button's badge: a count (0 hides it), a text, or hidden.
    virtual void showInboxNotice(int count);
    virtual void showInboxNotice(const std::string& text);
    virtual void hideInboxNotice();
    int getInboxNotice() const { return inboxNotice; }
    // The inbox: hides the badge and opens the battle reports.
    virtual void onInbox(engine::Ref* sender, unsigned event);
    fr::Button* getInboxButton() const { return inboxButton; }
    // The inbox badge (null until the layout is built).
    NotifyIcon* getInboxBadge() const { return inboxBadge; }

    // The handlers of the layout's buttons; tags 3 inbox, 4 tournament, 5 level investment,
    // 6 bomber.
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void openDailyQuest(engine::Ref* sender, unsigned event);
    virtual void openMonthGift(engine::Ref* sender, unsigned event);
    virtual void openGiftForUseG(engine::Ref* sender, unsigned event);
    virtual void openRanking(engine::Ref* sender, unsigned event);
    virtual void openEventInfo(engine::Ref* sender, unsigned event);
    // The ranking window in the tabbed window: the farm and player rankings, and the clans'
    // with the "topClan" switch.
    virtual void showRankGUI();
    // The news page of the web site, with the version and the player's ids as its query.
    virtual void openEventNotify(engine::Ref* sender, unsigned event);
    static std::string newsPageLink();

    // The picture of event notice `index` of the notice window (the notice's text with ".jpg"),
    // asked for unless the window opened by itself today; web addresses only.
    virtual void getImage(const DataMessage& notice, int index);
    // Its answer: the picture becomes the notice window's tab of that index; the first one
    // opens the window once a day after the tutorial.
    void onGetImg(engine::Ref* client, engine::Ref* response);
    static constexpr const char* kPopupDateKey = "POPUP_DATE";

    // The layout's widget of that name, or null.
    CustomExt::UIWidget* getWidget(const std::string& name) const;
    std::string getLabelText(const std::string& name) const;
    // The widget and its parents up to the panel are visible.
    bool isWidgetShown(const std::string& name) const;
    EventSlider* getEventSlider() const { return slider; }

    // The player's level and name (a child; null before initGUI).
    engine::Node* levelPanel = nullptr;

protected:
    void drawInboxBadge();
    void endLevelUpEffect();
    void setExpBar(int percent);
    void wire(const char* name, engine::SEL_ControlHandler handler);
    int townHallLevel() const;

    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
    EventSlider* slider = nullptr;       // a child
    engine::Node* levelUpEffect = nullptr;
    std::set<std::string> notices;
    int inboxNotice = 0;
    std::string inboxText;
    fr::Button* inboxButton = nullptr; // hosted by "buttonInbox"
    NotifyIcon* inboxBadge = nullptr;  // a child of the inbox button
    // What the periodic refresh last wrote.
    int trophyCache = -1;
    int levelCache = -1;
    int expCache = -1;
};

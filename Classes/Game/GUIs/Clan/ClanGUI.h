#pragma once
// The game's one tabbed window: a row of tabs along the top of a large dialog and one content
// page below them. Every feature that uses it resets it, adds its tabs and opens it; the first
// tab is selected once the opening animation ends.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Data/ClanInfoStruct.h"
#include "Game/Data/UraniumClanRank.h"
#include "Game/Data/UserInfoStruct.h"

#include <vector>

class CmdReceiveClanDetail;
class ORVOGUIObject;
class TabButton;
namespace engine {
class Sprite;
}

class ClanGUI : public BasePopupDialog, public DialogInstance<ClanGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clan_gui.json";
    static constexpr int kFirstTabTag = 400;
    static constexpr int kMainPageTag = 420;
    static constexpr int kDetailPageTag = 421;
    static constexpr int kTabBarZOrder = 2;
    static constexpr int kActionMenuZOrder = 100;
    static constexpr float kTabBarX = 50;
    static constexpr float kTabBarY = 443;
    static constexpr int kCloseTag = 1;
    static constexpr int kInfoTag = 2;

    // Null (with a log line) when the layout or its picture cannot be had.
    static ClanGUI* create() { return createDialog<ClanGUI>(); }
    // Takes the tabs and the pages away, then lets the window go.
    static void destroyInstance();

    bool init() override;
    void finishStart() override;
    void remove() override;

    virtual void resetGui();
    virtual void addTab(TabButton* tab);
    // The tab with tag 400 + i, or null.
    virtual TabButton* getTab(int i) const;
    virtual void selectTab(int) {}
    // Removes the pages tagged 420 and 421.
    virtual void removeGUI();
    virtual void showTutorialButton(bool show);
    virtual void close(engine::Ref* sender, unsigned event);

    virtual void showSearchClanGUI();
    virtual void showJoinClanGUI();
    virtual void showCreateClanGUI();
    virtual void showEditClanGUI();
    virtual void showMyClanGUI();
    virtual void showMyClanMember();
    // The clan whose id is the sender's tag.
    virtual void showClanDetail(engine::Ref* sender, unsigned event);
    virtual void showClanDetail(int clanId);
    // The clan shown.
    virtual void showClanDetail();

    // The answer to a clan-detail request: its lists replace the window's, and the page up is
    // filled (or a search page gives way to the clan's detail page).
    virtual void onGetClanDetail(CmdReceiveClanDetail* reply);

    // The member action menu for the member of the window's list whose id is the sender's tag.
    virtual void showClanMemberAction(engine::Ref* sender, unsigned event);
    virtual void showClanMemberAction(int userId, const engine::Vec2& point);
    // The same menu, without a role, for a ranked player or the given one.
    virtual void showUserAction(engine::Ref* sender, unsigned event);
    virtual void showUserAction(UserInfoStruct* player, const engine::Vec2& point);
    // The info button: the uranium harvest explained in the message box.
    virtual void showUraniumHarvestTutorial(engine::Ref* sender, unsigned event);

    // The clan the clan pages show (its id is the first field); set by the openers.
    ClanInfoStruct clanShown;
    const std::vector<UserInfoStruct>& getMemberList() const { return memberList; }
    const std::vector<UraniumClanRank>& getUraniumList() const { return uraniumList; }
    int getTabCount() const { return tabCount; }
    engine::Sprite* getTabBar() const { return tabBar; }
    // The page host's picture: the parent of the tab bar and of the pages.
    engine::Node* getPagePicture() const { return pagePicture; }
    ORVOGUIObject* getInfoWidget() const { return infoWidget; }
    std::string typeName() const override { return "ClanGUI"; }

protected:
    // The frame of a tabbed window: its layout, the page host "bgImage" with its picture, the
    // close button and the empty tab bar at `tabBarAt`. `who` names the window in log lines.
    bool buildFrame(const char* layoutFile, const char* who, const engine::Vec2& tabBarAt);
    // Takes the window's tabs and pages away before the window goes.
    static void takeDownPages(ClanGUI* window);
    // The tab goes to the right of the others; the bar is lifted to `tabHeight` / 2 below the
    // picture's top, `borders` border widths in from its left.
    void appendTab(TabButton* tab, int borders, float tabHeight);
    // The page is centred on the picture, after the current pages are gone.
    void putPage(engine::Node* page, int tag, int zOrder);
    void openMemberMenu(const UserInfoStruct& member, bool withRole, int role, const engine::Vec2& point);
    template <class T> T* pageOf() const;

    CustomExt::UIWidget* rootWidget = nullptr;
    ORVOGUIObject* pageHost = nullptr;   // the widget "bgImage"
    engine::Node* pagePicture = nullptr; // its hosted picture
    engine::Sprite* tabBar = nullptr;    // a child of the picture
    ORVOGUIObject* infoWidget = nullptr; // "btn_info"
    int tabCount = 0;
    std::vector<UserInfoStruct> memberList;
    std::vector<UraniumClanRank> uraniumList;

    // ---- the ranking window (the city's top-left panel) ----
public:
    // What the window shows: 3 the rankings; -1 after its creation.
    int mode = -1;
    // The page replaces the window's content, at its centre.
    void showRankingPage(engine::Node* page) { putPage(page, kMainPageTag, 0); }
};

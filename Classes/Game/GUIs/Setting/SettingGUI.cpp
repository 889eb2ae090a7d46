/*
 * Runs the settings pages inside the shared tabbed window BGTabSmall: sound, notifications,
 * accounts, theme, city troops, links and quitting. init loads two pages and binds their buttons;
 * startDialog puts this layer and its tabs into the window, and the tabs swap the pages or open
 * the map editor. Most buttons of page 1 share onButtonClick, which finds the action by tag, and
 * the rest have handlers of their own. Switches store their new value first and then redraw their
 * label from it. The log-out's state is static, so it goes on after the dialog has closed.
 */
#include "Game/GUIs/Setting/SettingGUI.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/SupportRequest.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/ListMapBuildingGUI.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/EnterCodeGUI.h"
#include "Game/GUIs/Login/LoginGui.h"
#include "Game/GUIs/Payment/BGTabSmall.h"
#include "Game/LaunchConfig.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/GUIs/Setting/LanguageSettingGUI.h"
#include "Game/GUIs/Setting/RenameGui.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Screens/DownloadScreen.h"
#include "Game/Screens/PreloadScreen.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "widgets/UILabel.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UIWidget.h"

#include <array>
#include <functional>

SettingGUI* SettingGUI::instance = nullptr;

namespace {

// The log-out's state: the time-out armed, the game told to quit, and how often it was.
bool quitWaiting = false;
// Once set, quitGame and finishQuit return at once, so the platform is told to quit a single time
// until the state is reset.
bool quitDone = false;
int quitCount = 0;
ENGINE_RESETS_TO_START(quitWaiting);
ENGINE_RESETS_TO_START(quitDone);
ENGINE_RESETS_TO_START(quitCount);

constexpr unsigned kTouchUpInside = 32;
// The user id's colour in the account line.
const engine::Color3B kUserIdColour(255, 222, 0);
// Scheduler targets of the dialog's timers: they outlive the dialog and the window.
char quitTimerTarget;
// Only the addresses of the two timer targets matter: each pairs with its key to name a timer, and
// the values are not read.
char editMapTimerTarget;
constexpr const char* kQuitTimerKey = "settingsQuitTimeout";
constexpr const char* kEditMapTimerKey = "settingsEditMapClose";

engine::UserDefault* defaults() { return engine::UserDefault::getInstance(); }

int userId() { return GameDataMgr::uId; }

// Page 1's tagged buttons: one action per tag.
struct TagAction {
    int tag;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they get the
    // dialog as their argument.
    void (*run)(SettingGUI&);
};
// Each tag that init binds to onButtonClick needs a row here, or the click ends in a log line. The
// array's size must equal the number of rows: a spare entry would hold tag 0 and a null function.
const std::array<TagAction, 10> kTagActions = {{
    {SettingGUI::kMusicTag, [](SettingGUI& s) { s.turnMusic(); }},
    {SettingGUI::kSoundTag, [](SettingGUI& s) { s.turnSound(); }},
    {SettingGUI::kSupportTag, [](SettingGUI&) { callNewSupport(userId(), SettingGUI::supportText()); }},
    {SettingGUI::kPortalTag, [](SettingGUI& s) { s.changeAccount(SettingGUI::kAccountPortal); }},
    {SettingGUI::kFacebookTag, [](SettingGUI& s) { s.changeAccount(SettingGUI::kAccountFacebook); }},
    {SettingGUI::kGoogleTag, [](SettingGUI& s) { s.changeAccount(SettingGUI::kAccountGoogle); }},
    {SettingGUI::kGiftCodeTag,
     [](SettingGUI&) {
         if (EnterCodeGUI* window = EnterCodeGUI::getInstance()) window->startDialog();
         if (BGTabSmall* tabs = BGTabSmall::getCurInstance()) tabs->closeDialog();
     }},
    {SettingGUI::kNotifyTag, [](SettingGUI& s) { s.turnNotify(); }},
    {SettingGUI::kMessengerTag, [](SettingGUI& s) { s.changeAccount(SettingGUI::kAccountMessenger); }},
    {SettingGUI::kQuitTag, [](SettingGUI& s) { s.confirmQuit(); }},
}};

// The page's tabs: the text key and what selecting it does.
struct TabEntry {
    const char* text;
    // startDialog casts this to the callback type of CallFunc, so the method must take no
    // arguments and return nothing.
    void (SettingGUI::*show)();
};
// The order here is the order of the tabs, and startDialog fetches the map editor's tab by its
// index 2.
const std::array<TabEntry, 3> kTabs = {{
    {"SETTING", &SettingGUI::showSetting1},
    {"CONNECT", &SettingGUI::showSetting2},
    {"EDIT_MAP", &SettingGUI::showEditMap},
}};

// Null when there are no city screens, so callers check it before use.
CityGUIRight* cityPanel() {
    CityScreens* city = CityScreens::getCurInstance();
    return city ? city->getCityGUIRight() : nullptr;
}

// The widget's position in the parent of `into`.
engine::Vec2 positionIn(const engine::Node* widget, const engine::Node* into) {
    // Goes through world space, as the two nodes may sit under different parents. Without scaling,
    // a widget at x 20 in a parent at world x 100 is at world x 120, and in a parent at world x 90
    // that reads as 30.
    const engine::Node* from = widget->getParent();
    const engine::Node* to = into->getParent();
    // With a shared parent the position already fits; with a parent missing there is nothing to
    // convert by, so the raw position is returned.
    if (!from || !to || from == to) return widget->getPosition();
    return to->convertToNodeSpace(from->convertToWorldSpace(widget->getPosition()));
}

} // namespace

// The retain keeps the dialog between openings, when the window may not hold it. If create fails
// the pointer stays null and the next call tries again.
SettingGUI* SettingGUI::getInstance() {
    if (!instance) {
        instance = create();
        if (instance) {
            instance->retain();
            engine::InstanceRegistry::add("SettingGUI", &SettingGUI::destroyInstance);
        }
    }
    return instance;
}

// Also called when the language changes, so that the next opening builds the pages with the new
// texts. The pointer is cleared first, so code run by the removal does not find a dialog on its
// way out.
void SettingGUI::destroyInstance() {
    if (!instance) return;
    SettingGUI* dialog = instance;
    instance = nullptr;
    // A message box still up must not call back into a dialog that has gone.
    if (CustomDialog* box = CustomDialog::getCurInstance())
        if (box->getCloseCallBack() == dialog) box->setCloseCallBack(nullptr);
    dialog->removeFromParentAndCleanup(true);
    dialog->release();
}

// A failed init deletes the object directly: it has not been given to autorelease yet, so nothing
// else would free it.
SettingGUI* SettingGUI::create() {
    auto* dialog = new SettingGUI();
    if (dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

// Gives back the retains from init. The pages are null if init did not get that far.
SettingGUI::~SettingGUI() {
    if (page1) page1->release();
    if (page2) page2->release();
}

// A widget that the layout lacks is passed over, so a layout variant without some button still
// loads. The tag matters to onButtonClick; handlers bound with tag 0 do not look at it.
void SettingGUI::bindButton(CustomExt::UIWidget* page, const char* name, int tag, engine::SEL_ControlHandler handler) {
    fr::Button* button = layout_widgets::buttonOrPlainBox(page, name, "SettingGUI");
    if (!button) return;
    button->setTag(tag);
    button->addTargetWithActionForControlEvents(this, handler, kTouchUpInside);
}

bool SettingGUI::init() {
    if (!CustomExt::UILayer::init()) return false;
    setTag(kLayerTag);
    ORVOGUIReader* reader = ORVOGUIReader::getInstance();
    // The preferred layout is used when its file is there; otherwise the standard one serves as
    // page 1.
    const char* first = engine::FileUtils::getInstance()->isFileExist(kPage1PreferredFile) ? kPage1PreferredFile
                                                                                           : kPage1File;
    page1 = reader->ORVOwidgetFromJsonFile(first);
    page2 = reader->ORVOwidgetFromJsonFile(kPage2File);
    if (!page1 || !page2) {
        engine::log("SettingGUI: layout %s cannot be read", page1 ? kPage2File : first);
        // Both pointers are cleared, even if one page was read: neither is retained yet, and the
        // destructor that create runs next would release it.
        page1 = page2 = nullptr;
        return false;
    }
    // Just one page at a time is attached to the layer. These references keep the detached one
    // alive while the tabs swap them.
    page1->retain();
    page2->retain();

    layout_widgets::setLabel(page1, "title_music", localizedText("MUSIC_SETTING"));
    layout_widgets::setLabel(page1, "title_sound", localizedText("SOUND_SETTING"));
    layout_widgets::setLabel(page1, "title_buttonCode", localizedText("GIFT_CODE"));
    struct Bound {
        const char* name;
        int tag;
    };
    static const Bound kTagged[] = {{"buttonMusic", kMusicTag},        {"buttonSound", kSoundTag},
                                    {"buttonSupport", kSupportTag},    {"button_lumome", kPortalTag},
                                    {"button_facebook", kFacebookTag}, {"button_google", kGoogleTag},
                                    {"buttonCode", kGiftCodeTag},      {"buttonNotify", kNotifyTag},
                                    {"button_pontix", kMessengerTag},  {"buttonQuit", kQuitTag}};
    // These buttons share one handler, and the tag given here picks the row of kTagActions.
    for (const Bound& b : kTagged) bindButton(page1, b.name, b.tag, control_selector(SettingGUI::onButtonClick));
    bindButton(page1, "rename", kRenameTag, control_selector(SettingGUI::rename));
    bindButton(page1, "changeLanguage", kLanguageTag, control_selector(SettingGUI::changeLanguage));
    // May be null if the layout has no marker; updateSetting checks for that.
    accountMarker = layout_widgets::find(page1, "image_select");

    const int language = LanguageManager::getInstance()->getCurrentLanguage();
    // In Thai and Indonesian the portal and messenger buttons are hidden, and the Google button
    // moves into the portal's place so that no gap is left. positionIn covers the case where the
    // two have different parents.
    if (language == LanguageManager::THAI || language == LanguageManager::INDONESIAN) {
        CustomExt::UIWidget* portal = layout_widgets::find(page1, "button_lumome");
        CustomExt::UIWidget* google = layout_widgets::find(page1, "button_google");
        layout_widgets::setShown(page1, "button_pontix", false);
        if (portal) portal->setVisible(false);
        if (portal && google) google->setPosition(positionIn(portal, google));
    }

    bindButton(page2, "youtube_btn", 0, control_selector(SettingGUI::openYoutube));
    bindButton(page2, "fb_btn", 0, control_selector(SettingGUI::openFanPage));
    bindButton(page2, "web_btn", 0, control_selector(SettingGUI::openWebsite));
    bindButton(page2, "group_btn", 0, control_selector(SettingGUI::openGroup));

    // The button is bound even when themes are disabled and is then just hidden.
    if (CustomExt::UIWidget* theme = layout_widgets::find(page1, "btn_theme")) {
        bindButton(page1, "btn_theme", 0, control_selector(SettingGUI::themeSwitch));
        theme->setVisible(PreloadScreen::enableTheme);
    }
    if (layout_widgets::find(page1, "show_troop")) {
        bindButton(page1, "show_troop", 0, control_selector(SettingGUI::changeShowTroop));
        updateShowTroopLabel();
    }
    return true;
}

// Fills the window before showing it: old content out, tabs in, this layer as the page, then the
// start. updateSetting comes last and reads the current switches and account, so a kept dialog
// does not show old values.
void SettingGUI::startDialog() {
    BGTabSmall* window = BGTabSmall::getInstance();
    if (!window) {
        engine::log("SettingGUI: no tabbed window");
        return;
    }
    window->resetGui();
    for (size_t i = 0; i < kTabs.size(); ++i) {
        TabButton* tab = TabButton::create();
        tab->setText(localizedText(kTabs[i].text));
        // Named for the person at the host's console ("tab_EDIT_MAP").
        tab->setName(std::string("tab_") + kTabs[i].text);
        // The callback is bound to this dialog, which getInstance keeps alive while the window is
        // closed.
        tab->setCallBack(engine::CallFunc::create(this, static_cast<engine::SEL_CallFunc>(kTabs[i].show)));
        window->addTab(tab);
    }
    CityGUIRight* panel = cityPanel();
    // Index 2 is the EDIT_MAP row of kTabs. Its notification shows while the city panel carries
    // the new-layout mark, which showEditMap clears.
    if (TabButton* editTab = window->getTab(2)) {
        if (panel && panel->isNewLayoutMark())
            editTab->showNotify();
        else
            editTab->hideNotify();
    }
    window->setPage(this);
    // Both pages are detached, whichever was up at the last closing; showSetting1 or showSetting2
    // then attaches the one asked for.
    removeWidget(page1);
    removeWidget(page2);
    window->startDialog();
    updateSetting();
}

// A sender that is not a node counts as tag -1. A tag without a row is logged and otherwise
// ignored.
void SettingGUI::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node ? node->getTag() : -1;
    for (const TagAction& action : kTagActions)
        if (action.tag == tag) {
            action.run(*this);
            return;
        }
    engine::log("SettingGUI: no action for tag %d", tag);
}

void SettingGUI::showSetting1() {
    removeWidget(page2);
    // The parent check matters when the tab is chosen twice in a row: the page is attached already
    // and must not be added again.
    if (!page1->getParent()) addWidget(page1);
}

void SettingGUI::showSetting2() {
    removeWidget(page1);
    if (!page2->getParent()) addWidget(page2);
}

// Starts the map list, takes the new-layout mark off the city panel and leaves the window to a
// timer.
void SettingGUI::showEditMap() {
    ListMapBuildingGUI::startWithCityMode(true);
    if (CityGUIRight* panel = cityPanel()) panel->setNewLayoutMark(false);
    // The window goes once the tab's own touch has finished with it.
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [](float) {
            // The window is looked up when the timer fires, since it may have gone during the
            // delay.
            if (BGTabSmall* window = BGTabSmall::getCurInstance()) window->remove();
        },
        &editMapTimerTarget, kEditMapCloseDelay, kEditMapTimerKey);
}

void SettingGUI::updateSetting() {
    std::string line = localizedText("GAME_ACCOUNTS");
    const std::string uid = std::to_string(userId());
    // For user 12345 the "@uid" in the text becomes 12345. The bitmap label then colours that
    // part; a plain label shows the same line in one colour.
    CStringUtils::replace(line, "@uid", uid);
    CustomExt::UIWidget* account = layout_widgets::find(page1, "titleAccount");
    if (auto* bitmap = dynamic_cast<CustomExt::UILabelBMFont*>(account)) {
        bitmap->setText(line);
        bitmap->setColorSegment(kUserIdColour, uid);
    } else if (auto* plain = dynamic_cast<CustomExt::UILabel*>(account)) {
        plain->setText(line);
    }
    updateMusic();
    updateSound();
    updateNotify();
    updateTheme();

    // The button is found from the account's social name: "google" leads to "button_google". Only
    // the marker's x follows it, its height stays; a name without a button leaves the marker where
    // it was.
    CustomExt::UIWidget* current = layout_widgets::find(page1,
                                                        ("button_" + TokenMgr::getInstance()->getSocialName()).c_str());
    if (accountMarker && current) accountMarker->setPositionX(positionIn(current, accountMarker).x);
}

// The label names what a press will do, not the present state: while music may play it reads
// TURN_OFF. The sound and notification labels work the same way.
void SettingGUI::updateMusic() {
    layout_widgets::setLabel(page1, "title_buttonMusic",
                             localizedText(CSound::shared()->isCanPlayMusic() ? "TURN_OFF" : "TURN_ON"));
}

void SettingGUI::updateSound() {
    layout_widgets::setLabel(page1, "title_buttonSound",
                             localizedText(CSound::shared()->isCanPlaySound() ? "TURN_OFF" : "TURN_ON"));
}

void SettingGUI::updateNotify() {
    // Notifications count as on until the player has stored a choice. turnNotify must use the same
    // default, or the first press would store the state already shown.
    const bool on = defaults()->getBoolForKey(kNotifyKey, true);
    layout_widgets::setLabel(page1, "title_buttonNotify", localizedText(on ? "TURN_OFF" : "TURN_ON"));
}

void SettingGUI::updateTheme() {
    // Here the default is off. While the theme is on, the label offers the normal look instead.
    const bool on = defaults()->getBoolForKey(kThemeKey, false);
    layout_widgets::setLabel(page1, "L_THEME", localizedText(on ? "L_THEME_NORMAL" : "L_THEME"));
}

void SettingGUI::turnMusic() {
    CSound* sound = CSound::shared();
    // CSound holds the switch, and updateMusic reads it back, so the label shows what was really
    // set.
    sound->setMusic(!sound->isCanPlayMusic());
    updateMusic();
}

void SettingGUI::turnSound() {
    CSound* sound = CSound::shared();
    sound->setSound(!sound->isCanPlaySound());
    updateSound();
}

void SettingGUI::turnNotify() {
    defaults()->setBoolForKey(kNotifyKey, !defaults()->getBoolForKey(kNotifyKey, true));
    // Flushed right away, so the choice does not depend on a later save.
    defaults()->flush();
    updateNotify();
}

void SettingGUI::closeWindow() {
    if (BGTabSmall* window = BGTabSmall::getCurInstance()) window->closeDialog();
}

// Choosing the portal opens the login dialog straight away. Another account that differs from the
// current one is kept in chosenAccount and waits for the player's yes.
void SettingGUI::changeAccount(int type) {
    TokenMgr* tokens = TokenMgr::getInstance();
    const int current = tokens->getSocialType();
    if (type == kAccountPortal) {
        // With NEED_LOG on, choosing the portal while already on it does nothing; with it off, the
        // login opens all the same.
        if (NEED_LOG && current == kAccountPortal) return;
        closeWindow();
        if (LoginGui* login = LoginGui::getInstance()) login->startDialog();
        return;
    }
    if (type == current) return;
    // Set before the box opens, because doChangeAccount takes no argument and reads the choice
    // from here.
    chosenAccount = type;
    std::string text = localizedText("CONFIRM_CHANGE_ACCOUNT");
    CStringUtils::replace(text, "%s", localizedText("ACCOUNT_" + std::to_string(type)));
    CustomDialog::startDialog(this, engine::CallFunc::create(this, callfunc_selector(SettingGUI::doChangeAccount)),
                              "thongbao", text, true);
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("YES"));
}

void SettingGUI::doChangeAccount() {
    PlatformUtil::logoutPontix();
    closeWindow();
    TokenMgr* tokens = TokenMgr::getInstance();
    // The new type has to be in TokenMgr before doChangeAccount, which is not told the type
    // itself.
    tokens->setSocial(chosenAccount);
    tokens->doChangeAccount();
}

void SettingGUI::themeSwitch(engine::Ref*, unsigned) {
    CustomDialog::startDialog(nullptr, engine::CallFunc::create(this, callfunc_selector(SettingGUI::doSwitchTheme)),
                              "NOTIFY_TITLE", "CONFIRM_SWITCH_THEME", true);
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("LABEL_ACCEPT"));
}

// Runs after the player's yes. The setting is stored first; turning the theme on then starts the
// download, while turning it off offers a reset.
void SettingGUI::doSwitchTheme() {
    const bool on = !defaults()->getBoolForKey(kThemeKey, false);
    defaults()->setBoolForKey(kThemeKey, on);
    defaults()->flush();
    updateTheme();

    DownloadScreen* download = DownloadScreen::getInstance();
    if (download) {
        // Shown only while there is something to fetch: on and not ready. It is hidden when the
        // theme is ready or has just been turned off.
        download->setVisible(on && !download->isReady());
        // The download screen joins the game screen once; on later switches it has a parent
        // already and must not be added again.
        if (!download->getParent())
            if (fr::Screen* game = fr::GuiMgr::shared()->getScreen(kGameScreenId))
                game->addChild(download, kDownloadScreenZOrder);
    }
    fr::Button* themeButton = layout_widgets::hostedButton(page1, "btn_theme");
    if (on) {
        if (download) download->downloadTheme();
        // Disabled during the download, so the theme cannot be switched again halfway through.
        if (themeButton && download && !download->isReady()) themeButton->setEnabled(false);
    } else {
        // The callback captures nothing and looks the screen up when it runs, so it does not need
        // this dialog, whose window closes just below.
        CustomDialog::startDialog(nullptr, engine::CallFunc::create([] {
                                      if (DownloadScreen* screen = DownloadScreen::getCurInstance()) screen->reset();
                                  }),
                                  "NOTIFY_TITLE", "RESET_TO_APPLY_THEME", true);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("YES"));
    }
    closeWindow();
}

void SettingGUI::updateShowTroopLabel() {
    layout_widgets::setLabel(page1, "L_SHOW_TROOP",
                             localizedText("L_SHOW_TROOP") +
                                 localizedText(GameDataMgr::showCityTroop ? "L_ON" : "L_OFF"));
}

// Flips the switch, stores it and brings the city in line at once. Without a city the stored value
// is all that changes.
void SettingGUI::changeShowTroop(engine::Ref*, unsigned) {
    GameDataMgr::showCityTroop = !GameDataMgr::showCityTroop;
    GameDataMgr* data = GameDataMgr::getInstance();
    // The key is built for the current user, so accounts on one device keep separate choices.
    defaults()->setBoolForKey(data->getKeyForUser(kShowTroopKey).c_str(), GameDataMgr::showCityTroop);
    defaults()->flush();
    updateShowTroopLabel();
    if (CityMgr* city = CityMgr::getCurInstance()) {
        // Turning it on puts the troops, both KQB figures and the builder back one by one; turning
        // it off clears them with a single call.
        if (GameDataMgr::showCityTroop) {
            city->dropTroopToArmyCamp();
            city->createKingQueenOnCity("KQB_1", "");
            city->createKingQueenOnCity("KQB_2", "");
            city->createAvartarBuilder();
        } else {
            city->destroyCityAvatar();
        }
    }
    closeWindow();
}

void SettingGUI::rename(engine::Ref*, unsigned) {
    if (BGTabSmall* window = BGTabSmall::getCurInstance()) window->remove();
    if (RenameGui* dialog = RenameGui::getInstance()) dialog->startDialog();
}

// Accepting another language in that popup destroys this dialog through destroyInstance, so the
// settings window is taken down before the popup opens.
void SettingGUI::changeLanguage(engine::Ref*, unsigned) {
    if (BGTabSmall* window = BGTabSmall::getCurInstance()) window->remove();
    if (LanguageSettingGUI* dialog = LanguageSettingGUI::getInstance()) dialog->startDialog();
}

void SettingGUI::openYoutube(engine::Ref*, unsigned) { PlatformUtil::openURL(URL_VIDEO_CHANNEL); }

void SettingGUI::openFanPage(engine::Ref*, unsigned) { PlatformUtil::openFB(FAN_PAGE_NAME, FAN_PAGE_ID); }

void SettingGUI::openGroup(engine::Ref*, unsigned) { PlatformUtil::openURL(URL_COMMUNITY_GROUP); }

void SettingGUI::openWebsite(engine::Ref*, unsigned) { PlatformUtil::openWebview(websiteLink()); }

// An id such as "a&b" goes in as "a%26b"; unencoded, the "&" would start a new parameter. The user
// id is a plain integer and needs no encoding.
std::string SettingGUI::websiteLink() {
    // Every value is data (the server's portal id among them): encoded.
    return URL_WEBSITE + "/index-ingame.html" + "?productVersion=" + Utility::UrlEncode(CUR_VERSION) +
           "&platform=" + "0" + "&playerId=" + std::to_string(userId()) +
           "&lumoId=" + Utility::UrlEncode(GameDataMgr::getInstance()->myInfo.socialId);
}

// Builds the details sent along with a support request, one per "<br>". The HD entry comes from
// the map's scale: 0.75 gives true, 0.5 gives false.
std::string SettingGUI::supportText() {
    return "-uid: " + std::to_string(userId()) + "<br>-lumoId:" + GameDataMgr::getInstance()->myInfo.socialId +
           "<br>-productVersion:" + CUR_VERSION + "<br>-platform:" + "0" +
           (MapMgr::scale > 0.6 ? "<br>-HD:true" : "<br>-HD:false");
}

// The callback calls a static method and holds no pointer to the dialog, so it still works if the
// dialog has gone before the player answers.
void SettingGUI::confirmQuit() {
    CustomDialog::startDialog(nullptr, engine::CallFunc::create([] { SettingGUI::quitGame(); }), "NOTIFY_TITLE_EXIT",
                              "NOTIFY_EXIT_GAME", true);
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("LABEL_ACCEPT"));
}

// Asks the server to log out and arms the time-out; the quitting itself is finishQuit's work. A
// repeated call before that sends the command again.
void SettingGUI::quitGame() {
    if (quitDone) return;
    ServerCommunication::getInstance()->sendCustomMessage(kQuitCommand);
    // The timer is armed once, so repeated presses do not put off the deadline: it runs from the
    // first one.
    if (quitWaiting) return;
    quitWaiting = true;
    // A server that never answers must not keep the player in a game that has logged out.
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [](float) {
            engine::log("no answer to the log-out in %.0f s: the game quits", kQuitReplyTimeout);
            SettingGUI::finishQuit();
        },
        &quitTimerTarget, kQuitReplyTimeout, kQuitTimerKey);
}

bool SettingGUI::isQuitWaiting() { return quitWaiting; }

int SettingGUI::getQuitCount() { return quitCount; }

// Ends the wait, whether called by the time-out or from outside; the first call wins and later
// ones return at once.
void SettingGUI::finishQuit() {
    if (quitDone) return;
    quitDone = true;
    if (quitWaiting) {
        quitWaiting = false;
        // If the timer has not fired yet it is taken off here, so it cannot log a missing answer
        // after the wait has ended.
        engine::Director::getInstance()->getScheduler()->unschedule(kQuitTimerKey, &quitTimerTarget);
    }
    // Counts the quits carried out, not the presses, so quitDone holds it at one until a reset.
    ++quitCount;
    PlatformUtil::quitGame();
}

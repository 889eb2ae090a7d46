#pragma once
// The city's settings dialog: sound, music and notification switches, the city-troop display,
// the theme, the game account, the gift code, support, renaming, the language, the community
// links and the log-out. Its pages are shown in the small tabbed window, one tab each.
#include "Engine/GUI/CloseCallBack.h"
#include "widgets/UILayer.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

class SettingGUI : public CustomExt::UILayer, public CloseCallBack {
public:
    static constexpr const char* kPage1PreferredFile = "tarn_gui/NewProject/SettingGui1zz.json";
    static constexpr const char* kPage1File = "tarn_gui/NewProject/SettingGui1.json";
    static constexpr const char* kPage2File = "tarn_gui/NewProject/SettingGui2.json";
    static constexpr int kLayerTag = 420;
    static constexpr const char* kShowTroopKey = "KEY_SHOW_CITY_TROOP";
    static constexpr const char* kNotifyKey = "SETTING_NOTIFY";
    static constexpr const char* kThemeKey = "USE_THEME";
    static constexpr int kQuitCommand = 1039;
    // How long the log-out waits for the server's answer before the game quits anyway.
    static constexpr float kQuitReplyTimeout = 3.f;
    static constexpr float kEditMapCloseDelay = 0.1f;
    static constexpr int kDownloadScreenZOrder = 10000000;
    static constexpr int kGameScreenId = 2;
    // Social account types.
    static constexpr int kAccountGoogle = 0;
    static constexpr int kAccountPortal = 1;
    static constexpr int kAccountFacebook = 2;
    static constexpr int kAccountMessenger = 6;

    // Page 1's tagged buttons.
    enum Tag {
        kMusicTag = 1,
        kSoundTag = 2,
        kSupportTag = 3,
        kPortalTag = 4,
        kFacebookTag = 5,
        kGoogleTag = 6,
        kGiftCodeTag = 7,
        kNotifyTag = 8,
        kMessengerTag = 9,
        kQuitTag = 10,
        kRenameTag = 7,
        kLanguageTag = 12,
    };

    static SettingGUI* getInstance();
    static SettingGUI* getCurInstance() { return instance; }
    static void destroyInstance();
    static SettingGUI* create();
    ~SettingGUI() override;
    bool init() override;

    // Fills the small tabbed window with the three tabs and this dialog, and opens it.
    virtual void startDialog();
    // Closing the account confirmation changes nothing.
    void acceptCallBack() override {}

    // Page 1's tagged buttons, by tag.
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void showSetting1();
    virtual void showSetting2();
    virtual void showEditMap();

    virtual void updateSetting();
    virtual void updateMusic();
    virtual void updateSound();
    virtual void updateNotify();
    virtual void updateTheme();
    virtual void turnMusic();
    virtual void turnSound();
    virtual void turnNotify();

    virtual void changeAccount(int type);
    virtual void doChangeAccount();
    virtual void themeSwitch(engine::Ref* sender, unsigned event);
    virtual void doSwitchTheme();
    virtual void changeShowTroop(engine::Ref* sender, unsigned event);
    virtual void rename(engine::Ref* sender, unsigned event);
    virtual void changeLanguage(engine::Ref* sender, unsigned event);
    virtual void openYoutube(engine::Ref* sender, unsigned event);
    virtual void openFanPage(engine::Ref* sender, unsigned event);
    virtual void openGroup(engine::Ref* sender, unsigned event);
    virtual void openWebsite(engine::Ref* sender, unsigned event);

    // The log-out: asks first, then sends 1039.
    virtual void confirmQuit();
    // Sends 1039; the game quits on its answer, or after kQuitReplyTimeout of the engine's
    // time without one, dialog or not.
    static void quitGame();
    // The end of the log-out (the answer to 1039 or the time-out): the game quits, once.
    static void finishQuit();
    static bool isQuitWaiting();
    // How often the game was told to quit (0 or 1 in one process).
    static int getQuitCount();

    // The support request's text for the player now.
    static std::string supportText();
    // The web site's in-game page for the player now.
    static std::string websiteLink();

    CustomExt::UIWidget* getPage1() const { return page1; }
    CustomExt::UIWidget* getPage2() const { return page2; }
    CustomExt::UIWidget* getAccountMarker() const { return accountMarker; }
    int getChosenAccount() const { return chosenAccount; }
    std::string typeName() const override { return "SettingGUI"; }

protected:
    SettingGUI() = default;
    void bindButton(CustomExt::UIWidget* page, const char* name, int tag, engine::SEL_ControlHandler handler);
    void updateShowTroopLabel();
    void closeWindow();

    CustomExt::UIWidget* page1 = nullptr; // one reference each
    CustomExt::UIWidget* page2 = nullptr;
    CustomExt::UIWidget* accountMarker = nullptr; // in page 1
    int chosenAccount = -1;

    static SettingGUI* instance;
};

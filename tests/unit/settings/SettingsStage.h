#pragma once
// The settings dialog on the game screen with a city that writes down what its walkers do, the
// city's right-hand panel, a player id and the requests sent.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Payment/BGTabSmall.h"
#include "Game/GUIs/Setting/SettingGUI.h"
#include "Game/Network/Login/TokenMgr.h"
#include "support/SentPackets.h"
#include "widgets/UILabel.h"
#include "widgets/UILabelBMFont.h"

#include <string>
#include <vector>

namespace settings_testing {

// The city's walker calls, in order: "drop", "hero KQB_1", "builders", "destroy".
class WalkerCity : public CityMgr {
public:
    void dropTroopToArmyCamp() override { calls.push_back("drop"); }
    void createKingQueenOnCity(const std::string& altarCode, const std::string&) override {
        calls.push_back("hero " + altarCode);
    }
    void createAvartarBuilder() override { calls.push_back("builders"); }
    void destroyCityAvatar() override { calls.push_back("destroy"); }
    std::vector<std::string> calls;
};

constexpr int kOwnId = 4242;

class SettingsStage : public dialog_testing::DialogStage {
protected:
    void prepareScreen() override { city = CityMgr::makeInstanceAs<WalkerCity>(); }
    void SetUp() override {
        DialogStage::SetUp();
        ASSERT_NE(city, nullptr);
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        GameDataMgr::uId = kOwnId;
        GameDataMgr::getInstance()->myInfo.socialId = "portal-77";
        city->initCityGui();
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
        DialogStage::TearDown();
    }
    // The player is logged in with that account type.
    static void loggedInWith(int type) {
        TokenMgr::getInstance()->setSocial(type);
        TokenMgr::getInstance()->saveLastSocial(type);
    }
    // The dialog open on its first page, its opening animation played.
    SettingGUI* open() {
        SettingGUI* dialog = SettingGUI::getInstance();
        if (!dialog) return nullptr;
        dialog->startDialog();
        step(0.1f, 5);
        return dialog;
    }
    // A press on the page's button: what its touch-up-inside runs.
    static bool press(CustomExt::UIWidget* page, const std::string& name) {
        fr::Button* button = layout_widgets::hostedButton(page, name);
        if (!button) return false;
        button->sendActionsForControlEvents(engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        return true;
    }
    static std::string text(CustomExt::UIWidget* page, const std::string& name) {
        CustomExt::UIWidget* widget = layout_widgets::find(page, name);
        if (auto* bitmap = dynamic_cast<CustomExt::UILabelBMFont*>(widget)) return bitmap->getStringValue();
        if (auto* plain = dynamic_cast<CustomExt::UILabel*>(widget)) return plain->getStringValue();
        return "<no label " + name + ">";
    }
    static bool windowUp() {
        BGTabSmall* window = BGTabSmall::getCurInstance();
        return window && window->isRunning() && window->isVisible();
    }

    WalkerCity* city = nullptr;
    std::vector<testing_support::SentPacket> sent;
};

} // namespace settings_testing

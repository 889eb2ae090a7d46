#pragma once
// The right-hand part of the city's head-up display (the shop and settings buttons). It hears of
// the shop's notice and the achievements from GameDataMgr while both exist.
#include "Game/Data/GameDataListener.h"
#include "Game/GUIs/City/CityGuiButtonPart.h"

struct DataInventoryItem;
namespace fr {
class Button;
}

class CityGUIRight : public CityGuiButtonPart, public GameDataListener {
public:
    static constexpr size_t kTutorialButtons = 4;
    static CityGUIRight* create() { return engine::create<CityGUIRight>(); }
    ~CityGUIRight() override;
    bool init() override;
    void onShopNoticeChanged() override { updateShopNotify(); }
    void onAchievementsChanged(int finished) override { showAchievementNotify(finished); }
    // The settings button's node name and picture, and its room at the bottom right.
    static constexpr const char* kSettingButtonName = "buttonSetting";
    static constexpr const char* kSettingPicture = "tarn_gui/NewProject/button_setting.png";
    static constexpr float kSettingButtonSize = 80.f;
    void initGUI() override;
    // The settings button: opens the settings dialog.
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    fr::Button* getSettingButton() const { return settingButton; }
    // A saved layout is new to the player: the settings dialog marks its layout tab until opened.
    bool isNewLayoutMark() const { return newLayoutMark; }
    void setNewLayoutMark(bool on) { newLayoutMark = on; }
    std::string typeName() const override { return "CityGUIRight"; }
    // The shop button's new-item badge follows what may be built now.
    virtual void updateShopNotify() { ++shopNotifyUpdates; }
    int shopNotifyUpdates = 0;
    // The achievements badge: how many achievements wait for their reward.
    virtual void showAchievementNotify(int finished) { achievementNotify = finished; }
    int getAchievementNotify() const { return achievementNotify; }
    // The item's picture flies from `from` (world coordinates) to the part's first button and
    // goes; a city reward shown on its way to the inventory.
    virtual void getItemEffect(DataInventoryItem* item, const engine::Vec2& from);
    static constexpr int kItemEffectDepth = 100;
    // The uranium counter's button, where collected uranium flies to (made on first use).
    engine::Node* getUraniumButton() {
        if (!uraniumButton) {
            uraniumButton = engine::Node::create();
            uraniumButton->setName("btn_uranium");
            buttons->addChild(uraniumButton);
        }
        return uraniumButton;
    }

protected:
    int achievementNotify = 0;
    engine::Node* uraniumButton = nullptr; // a child of `buttons`
    fr::Button* settingButton = nullptr;   // a child of `buttons`
    bool newLayoutMark = false;
};

#pragma once
// The right-hand part of the city's head-up display: shop, achievements, settings, store and
// friends, from its layout. It hears of the shop's notice and the achievements from GameDataMgr
// while both exist.
#include "Game/Data/GameDataListener.h"
#include "Game/GUIs/City/CityGuiButtonPart.h"

class NotifyIcon;
class SeedResourcesEffect;
struct DataInventoryItem;
namespace fr {
class Button;
}

class CityGUIRight : public CityGuiButtonPart, public GameDataListener {
public:
    static constexpr size_t kTutorialButtons = 4;
    static constexpr const char* kLayout = "tarn_gui/NewProject/MainGui_Right.json";
    static constexpr const char* kShopButtonName = "buttonShop";
    static constexpr const char* kAchievementButtonName = "buttonAchievement";
    static constexpr const char* kSettingButtonName = "buttonSetting";
    static constexpr const char* kStoreButtonName = "kho_do";
    static constexpr const char* kFriendButtonName = "buttonFriend";
    static constexpr int kShopTag = 1;
    static constexpr int kAchievementTag = 2;
    static constexpr int kSettingTag = 3;
    static constexpr int kStoreTag = 4;
    static constexpr int kFriendTag = 4;
    // The flying item's place on the game screen, over everything.
    static constexpr int kItemEffectDepth = 100000;

    static CityGUIRight* create() { return engine::create<CityGUIRight>(); }
    ~CityGUIRight() override;
    bool init() override;
    void onShopNoticeChanged() override { updateShopNotify(); }
    void onAchievementsChanged(int finished) override { showAchievementNotify(finished); }
    void initGUI() override;
    std::string typeName() const override { return "CityGUIRight"; }

    // Tag 1 the shop, 2 the achievements, 3 the settings.
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void showStore(engine::Ref* sender, unsigned event);
    virtual void showFriend(engine::Ref* sender, unsigned event);
    fr::Button* getShopButton() const { return shopButton; }
    fr::Button* getAchievementButton() const { return achievementButton; }
    fr::Button* getSettingButton() const { return settingButton; }
    fr::Button* getStoreButton() const { return storeButton; }
    fr::Button* getFriendButton() const { return friendButton; }
    // A saved layout is new to the player: the settings dialog marks its layout tab until opened.
    bool isNewLayoutMark() const { return newLayoutMark; }
    void setNewLayoutMark(bool on) { newLayoutMark = on; }

    // The shop button's badge follows what may be built now.
    virtual void updateShopNotify();
    int shopNotifyUpdates = 0;
    // The shop's and the achievements' badges: shown with the count, hidden at 0.
    virtual void setShopNotify(int count);
    virtual void showAchievementNotify(int finished);
    int getAchievementNotify() const { return achievementNotify; }
    NotifyIcon* getShopBadge() const { return shopBadge; }
    NotifyIcon* getAchievementBadge() const { return achievementBadge; }

    // The item's picture flies from `start` (world coordinates) over the game screen to the store
    // button; the premium currency flies to the top-right panel's G instead.
    void getItemEffect(DataInventoryItem* item, const engine::Vec2& start) override;
    // Where a flying item lands, in the game screen's coordinates.
    engine::Vec2 storeTarget() const;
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
    // An item reached the store: the picture goes, the store button pulses.
    void onItemArrived(engine::Node* picture);
    NotifyIcon* makeBadge(fr::Button* button);
    static void setBadge(NotifyIcon* badge, int count);

    int achievementNotify = 0;
    engine::Node* uraniumButton = nullptr; // a child of `buttons`
    fr::Button* shopButton = nullptr;      // in the layout
    fr::Button* achievementButton = nullptr;
    fr::Button* settingButton = nullptr;
    fr::Button* storeButton = nullptr;
    fr::Button* friendButton = nullptr;
    NotifyIcon* shopBadge = nullptr;            // on the shop button
    NotifyIcon* achievementBadge = nullptr;     // on the achievement button
    SeedResourcesEffect* storeEffect = nullptr; // owned, on the store button
    bool newLayoutMark = false;
};

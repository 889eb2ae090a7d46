#pragma once
// The bomber event's dialog: eight chests behind eight walls, the bombers held, the G charged
// towards the next bomber and the event's dates. A spin asks the server for a chest; the soldier
// walks to its wall, blasts it and the chest's gift is handed out. Built once, refreshed on every
// opening; it cannot be closed while a chest is under way.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/base/Types.h"

#include <string>
#include <vector>

class Bomber;
namespace CustomExt {
class UIWidget;
}

class BomberGUI : public BasePopupDialog, public DialogInstance<BomberGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BomberGUI.json";
    static constexpr const char* kFirstShowKey = "FIRST_SHOW_BOMBER";
    static constexpr const char* kWallFrame = "bomber/ic_wall.png";
    static constexpr const char* kBrokenWallFrame = "bomber/ic_broken_wall.png";
    static constexpr const char* kChestFrame = "bomber/ic_chest.png";
    static constexpr const char* kOpenedChestFrame = "bomber/ic_opened_chest.png";
    static constexpr int kSoldierZOrder = 100000;
    static constexpr float kTooltipDelay = 0.2f;
    static constexpr float kGiftDelay = 0.5f;

    static BomberGUI* create() { return createDialog<BomberGUI>(); }
    static BomberGUI* getInstane() { return getInstance(); }
    bool init() override;
    std::string typeName() const override { return "BomberGUI"; }

    // Refreshes and opens; the tutorial too on the first opening of a local day.
    void startDialog() override;
    void updateGUI();
    // The soldier walks to chest `chest`'s wall.
    void openChest(int chest);
    // Wall broken, chest open; the gift dialog half a second later.
    void setStatusOpenChest();
    // The gift credited, then everything back for the next chest.
    void receiveGift();
    void reset();
    void loop();

    void close(engine::Ref* sender, unsigned event);
    void onCharge(engine::Ref* sender, unsigned event);
    void onButtonClick(engine::Ref* sender, unsigned event);
    void onSpin(engine::Ref* sender, unsigned event);
    void showInfo(engine::Ref* sender, unsigned event);
    void hideInfo(engine::Ref* sender, unsigned event);

    // "<L_Charge> <charged>/<next goal>".
    static std::string chargeText(long long charged);
    // Where the soldier stops for chest `chest`: below the upper walls (0..3), above the lower.
    static engine::Vec2 chestTarget(int chest, const engine::Vec2& wall, float wallHeight);
    // True when `last` (seconds) lies on another local day of the year than `now`.
    static bool isNewDay(long last, long now);

    CustomExt::UIWidget* getRoot() const { return root; }
    Bomber* getSoldier() const { return soldier; }
    int getOpeningChest() const { return openingChest; }
    // The picture wall / chest `i` shows; "" without that widget.
    std::string wallFrame(int i) const;
    std::string chestFrame(int i) const;

protected:
    void showTutorial();
    void openGift(float);
    void showTooltip(float);
    void setWall(int i, const std::string& frame);
    void setChest(int i, const std::string& frame);

    CustomExt::UIWidget* root = nullptr;
    Bomber* soldier = nullptr; // a child of "bgImage"
    engine::Size wallSize;
    int openingChest = -1;
    int pressedChest = -1;
};

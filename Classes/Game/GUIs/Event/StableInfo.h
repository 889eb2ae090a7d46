#pragma once
// The stable's figures at its next level (sending, receiving, capacity, each with its bars) and
// the upgrade for goat medals; StableLevelUpGUI celebrates a new level. Both let go when they
// leave the screen.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

class StableInfo : public BasePopupDialog, public DialogInstance<StableInfo> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/trai_de_info.json";

    static StableInfo* create() { return createDialog<StableInfo>(); }
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "StableInfo"; }

    void startDialog() override;
    // The level shown: the next one, never above the top.
    static int shownLevel(int campLevel);
    // Upgrades for the medals, celebrates (the message box on small screens) and closes.
    void upgrade(engine::Ref*, unsigned);
    CustomExt::UIWidget* getRoot() const { return root; }

private:
    void close(engine::Ref*, unsigned);
    CustomExt::UIWidget* root = nullptr;
};

class StableLevelUpGUI : public BasePopupDialog, public DialogInstance<StableLevelUpGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/stable_lv_up.json";
    static constexpr const char* kFirework = "particles/firework.plist";
    static constexpr int kFireworks = 4;

    static StableLevelUpGUI* create() { return createDialog<StableLevelUpGUI>(); }
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "StableLevelUpGUI"; }

    // The figures now and at the level shown (opened before the level is raised).
    void startDialog() override;
    void finishStart() override;
    CustomExt::UIWidget* getRoot() const { return root; }
    int getFireworksShot() const { return fireworksShot; }

private:
    void close(engine::Ref*, unsigned);
    void fireworks(float);
    CustomExt::UIWidget* root = nullptr;
    int fireworksShot = 0;
};

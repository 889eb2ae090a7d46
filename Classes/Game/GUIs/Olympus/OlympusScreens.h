#pragma once
// The Olympus screens as the manager sees them: the mountain and the panels, two layers on the
// game screen made anew at every opening, the daily gift and the slot machine.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Views/OlympusView.h"
#include "engine/base/Ref.h"

class OlympusMap;
class OlympusGUI;
namespace engine {
class Node;
}

class OlympusScreens : public OlympusView, public ManagerInstance<OlympusScreens> {
public:
    static constexpr int kGameScreen = 2;
    static constexpr int kZOrder = 8;
    ~OlympusScreens() override;

    void showScreen() override;
    void hideScreen() override;
    bool isScreenShown() const override { return static_cast<bool>(map); }
    void updateStatus() override;
    void updateCoin() override;
    void win() override;
    void luckyWin() override;
    void scrollBackStart() override;
    void showDailyGift() override;
    bool spinAnswered(const std::vector<int>& packs) override;
    void spinFailed() override;
    void spinsChanged() override;

    void updateRightPanel();
    // Where an item of that type flies: its button on the top-left panel, else that panel.
    engine::Node* flightTarget(int type) const;
    OlympusMap* getMap() const { return map.get(); }
    OlympusGUI* getGui() const { return gui.get(); }

protected:
    friend class ManagerInstance<OlympusScreens>;
    OlympusScreens();
    void dropLayers();
    engine::RefPtr<OlympusMap> map; // while shown
    engine::RefPtr<OlympusGUI> gui;
};

#pragma once
// The warning that another player is attacking the city, with the time the attack may still take;
// when that has run out the application starts again, to log in after the attack. It has no
// buttons: it covers the screen until the restart.
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

class WarningGui : public engine::Layer {
public:
    static constexpr const char* kLayout = "tarn_gui/NewProject/WarningGui.json";
    // An attack lasts at most this long for the defender.
    static constexpr long long kLongestAttack = 240;

    static WarningGui* create() { return engine::create<WarningGui>(); }
    std::string typeName() const override { return "WarningGui"; }

    // The layout over the visible screen with its localised texts.
    virtual void initGui();
    // Seconds the attack has run when the warning went up: the rest of the longest attack is
    // counted down a second at a time. A rest outside [0, 240] (a negative or a long elapsed time
    // from the server) is taken as the nearest end, and none left restarts at once, so a screen
    // without buttons never holds the player for good.
    virtual void setAttackingTime(long long seconds);
    long long getAttackingTime() const { return attackingTime; }
    // The countdown's step, every second.
    void onTick(float dt);

    float getRemaining() const { return remaining; }
    // What "labelTime" shows.
    std::string getTimeText() const;
    // The ticks counted since the countdown started, and whether it asked for the restart.
    int getTicks() const { return ticks; }
    bool hasRestarted() const { return restarted; }

protected:
    void showTime();
    void restart();

    CustomExt::UIWidget* root = nullptr; // in a layer, a child
    long long attackingTime = 0;
    float remaining = 0.f;
    int ticks = 0;
    bool counting = false;
    bool restarted = false;
};

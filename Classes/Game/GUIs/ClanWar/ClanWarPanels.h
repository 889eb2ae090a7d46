#pragma once
// The small panels over the war map, each from its own layout: the two clans' scores with the
// phase's countdown, the status board, the scouted player with his loot, and the scouting's
// previous, next and attack buttons.
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
}
class LabelBM;

// A panel: its layout in a UI layer, scaled by the screen's smallest scale, as large as the
// layout's "panel".
class ClanWarPanel : public engine::Layer {
public:
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    bool loadPanel(const char* file);
    CustomExt::UIWidget* root = nullptr;
};

class ClanWarTopCenter : public ClanWarPanel {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clanwar_topcenter.json";
    static ClanWarTopCenter* create();
    bool init() override { return engine::Layer::init(); }
    std::string typeName() const override { return "ClanWarTopCenter"; }

    // The layout, the countdown's start and end, then the figures.
    virtual bool initGUI();
    // The names, stars, bars, attacks, the day's text and the emblems from the war manager.
    virtual void updateGUI();
    // The one-second step on the synchronised clock.
    void onTick(float dt);
    // One step at that instant: past the phase's end the next end is taken and the map reloads
    // behind the clouds, once.
    virtual void tickAt(long long now);
    void showResult(engine::Ref* sender, unsigned event);
    // The clouds' call: the war map asked for again.
    void reloadMap();

    long long getCountdownEnd() const { return countdownEnd; }
    long long getRemaining() const { return remaining; }
    bool isCounting() const { return counting; }
    int getReloads() const { return reloads; }
    const std::string& getDayKey() const { return dayKey; }

protected:
    void startCounting();
    void reload();
    long long countdownEnd = 0;
    long long remaining = 0;
    bool counting = false;
    int reloads = 0;
    std::string dayKey;
};

class ClanWarBottomBoard : public ClanWarPanel {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clanwar_board.json";
    static ClanWarBottomBoard* create();
    bool init() override { return engine::Layer::init(); }
    std::string typeName() const override { return "ClanWarBottomBoard"; }
    virtual bool initGUI();
    // The key's text.
    virtual void setText(const std::string& key);
    const std::string& getKey() const { return key; }
    LabelBM* getLabel() const { return label; }

protected:
    LabelBM* label = nullptr;
    std::string key;
};

class ClanWarTopLeft : public ClanWarPanel {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clanwar_topleft.json";
    static ClanWarTopLeft* create();
    bool init() override { return engine::Layer::init(); }
    std::string typeName() const override { return "ClanWarTopLeft"; }
    virtual bool initGUI();
    // The player's name with his place, his clan and its emblem; the loot hidden.
    virtual void setScoutInfo(const std::string& name, const std::string& clanName, int emblem);
    virtual void setLootInfo(int gold, int elixir, int dark);
    // The loot the war battle has taken so far.
    virtual void updateResource();
};

class ClanWarBottomCenter : public ClanWarPanel {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clanwar_bottomcenter.json";
    static ClanWarBottomCenter* create();
    bool init() override { return engine::Layer::init(); }
    std::string typeName() const override { return "ClanWarBottomCenter"; }
    virtual bool initGUI();
    void next(engine::Ref* sender, unsigned event);
    void previous(engine::Ref* sender, unsigned event);
    void attack(engine::Ref* sender, unsigned event);
    // The member at the scouting place of the side shown is scouted; the enemy's member attacked.
    void doVisitPlayer();
    void doAttackPlayer();
    // The scouting place moves `step` members on the side shown, then its member is scouted;
    // nobody on an empty side.
    virtual void moveScout(int step);
};

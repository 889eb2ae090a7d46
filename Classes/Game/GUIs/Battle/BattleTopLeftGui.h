#pragma once
// The opponent and the loot at the top left of the battle screen: the defender's name, the loot
// still in the defender's buildings, and the dark-elixir, seed and trophy rows that close up
// when some of them are not shown.
#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
} // namespace CustomExt
namespace engine {
class Sprite;
}

class BattleTopLeftGui : public engine::Layer {
public:
    static BattleTopLeftGui* create() { return engine::create<BattleTopLeftGui>(); }
    std::string typeName() const override { return "BattleTopLeftGui"; }
    bool init() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BattleGui_TopLeft.json";
    static constexpr const char* kFoodPicture = "event_tet/food.png";
    static constexpr float kFoodScale = 0.4f;

    virtual void initGui();
    // The defender's name and loot and the trophies at stake, by game state.
    virtual void setInfo(const std::string& name, int gold, int elixir, int trophiesWin, int trophiesLose,
                         int darkElixir);
    // The name the label shows for the defender's name in the current game state.
    virtual std::string getName(const std::string& name);
    // The loot left, from the battle manager.
    virtual void updateResource();
    // Shows or hides the info panel (dark elixir, seeds and trophies).
    virtual void showGui(bool visible);
    // The dark-elixir and seed rows by what the defender has and the events that run; the rows
    // shown close up from the bottom.
    virtual void checkToShowDarkElixir();
    virtual void updateRoseSeed();
    virtual void updateFoodReceive();
    // The Olympus buffs instead of the loot, or the loot back.
    virtual void updateOlympus(bool on);

    // The single-player point being attacked (its number names the battle).
    void setSinglePoint(int point) { singlePoint = point; }
    int getSinglePoint() const { return singlePoint; }

    // The layout's widget of that name, or null.
    CustomExt::UIWidget* getWidget(const std::string& name) const;
    // What the label of that name shows ("" when there is none).
    std::string getLabelText(const std::string& name) const;
    // The widget and every parent up to the panel are visible.
    bool isWidgetShown(const std::string& name) const;
    engine::Vec2 getTrophyPlace() const { return trophyPlace; }
    engine::Vec2 getDarkElixirPlace() const { return darkElixirPlace; }
    engine::Vec2 getSeedPlace() const { return seedPlace; }
    engine::Sprite* getFoodPicture() const { return food; }

protected:
    void setLabel(const char* name, const std::string& text);
    void setShown(const char* name, bool shown);

    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
    CustomExt::UIWidget* infoPanel = nullptr;
    CustomExt::UIWidget* trophyPanel = nullptr;
    CustomExt::UIWidget* darkElixirPanel = nullptr;
    CustomExt::UIWidget* seedPanel = nullptr;
    engine::Vec2 trophyPlace;
    engine::Vec2 darkElixirPlace;
    engine::Vec2 seedPlace;
    engine::Sprite* food = nullptr; // the seed panel's child once the goat event needs it
    int singlePoint = 0;
};

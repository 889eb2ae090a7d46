#pragma once
// The battle's result screen: victory or defeat, the stars, the loot and trophies with the
// bonuses paid on top, the event rewards, the troops used and the way home. Three layouts: the
// ordinary one, the island attack's and the island list's.
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

class BattleTroopItem;
class ItemButton;
struct TroopStruct;
namespace CustomExt {
class UILayer;
class UIWidget;
} // namespace CustomExt
namespace engine {
class Sprite;
}

class BattleGuiEnd : public engine::Layer {
public:
    static BattleGuiEnd* create() { return engine::create<BattleGuiEnd>(); }
    std::string typeName() const override { return "BattleGuiEnd"; }
    bool init() override;
    ~BattleGuiEnd() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BattleGui_End.json";
    static constexpr const char* kIslandLayoutFile = "tarn_gui/NewProject/BattleIslandEnd.json";
    static constexpr const char* kResIslandLayoutFile = "tarn_gui/NewProject/BattleGui_End_ResIsland.json";
    // Layout kinds (the battle state each serves).
    static constexpr int KIND_ORDINARY = 1;
    static constexpr int KIND_ISLAND = 10;
    static constexpr int KIND_RES_ISLAND = 16;
    // The layout a battle begun in that game state ends on.
    static int kindFor(int battleState);

    // Tags of the home and share buttons, the island's confirmation and the added nodes.
    static constexpr int kHomeTag = 1;
    static constexpr int kShareTag = 2;
    static constexpr int kConfirmTag = 3;
    static constexpr int kAddedTag = 141;
    static constexpr int kLightTag = 142;
    static constexpr int kStarScaleTag = 143;
    // The light turns once in this many seconds; the slots' scale and spacing.
    static constexpr float kLightTurnSeconds = 13.f;
    static constexpr float kSlotScale = 0.8f;
    static constexpr float kSlotGap = 3.f;
    static constexpr float kSlotDrop = 15.f;
    static constexpr int kStars = 3;
    // Island attacks need this many stars to count as won.
    static constexpr int kIslandWinStars = 2;

    virtual void initGui();
    virtual void initGuiIsland();
    virtual void initGuiResIsland();
    // Fill the matching layout for the battle that has just ended, and show the screen.
    virtual void setInfo();
    virtual void setResultIsland();
    virtual void setResultResIsland();
    virtual void playEffectStar();
    virtual void removeAllItem();
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void returnHome();
    virtual void onButtonConfirmIsland(engine::Ref* sender, unsigned event);
    virtual void shareBattleResult(engine::Ref* sender, unsigned event);

    // Parts of setInfo.
    virtual void showDarkElixir();
    virtual void showTrophy();
    virtual void showEventRose();
    virtual void showEventGoat();
    virtual void showEventRockMaze();
    virtual void showEventOlympus();

    int getLayoutKind() const { return layoutKind; }
    // What the screen shows.
    int getGoldShown() const { return gold; }
    int getElixirShown() const { return elixir; }
    int getDarkElixirShown() const { return darkElixir; }
    int getTrophiesShown() const { return trophy; }
    // The bonuses paid (gold, elixir, dark elixir) and the conquest bonus of the last fill.
    const int* getBonusesPaid() const { return bonusPaid; }
    long long getConquestBonus() const { return conquestBonus; }
    const std::vector<BattleTroopItem*>& getItems() const { return items; }
    // Star images shown now, and the next star the animation would show.
    int getStarsShown() const;
    int getStarCounter() const { return starCounter; }
    // On the game screen and visible.
    bool isShowing() const;
    // The text of a label of the layout ("" when it has none), and whether a widget is visible
    // (false when missing).
    std::string getText(const std::string& name) const;
    bool isWidgetVisible(const std::string& name) const;
    CustomExt::UIWidget* getWidget(const std::string& name) const;
    CustomExt::UIWidget* getRoot() const { return root; }
    // The last sound effect started ("victory" / "defeated").
    const std::string& getLastSound() const { return lastSound; }
    engine::Sprite* getLight() const { return light; }
    ItemButton* getRockMazeReward() const { return rockMazeReward; }
    // The island list's gift row (null until filled).
    engine::Node* getGiftRow() const { return giftRow; }
    // The place of the trophy row (its position as laid out).
    engine::Vec2 getTrophyRowPosition() const;

protected:
    // Reads a layout into the screen; false when it cannot be read.
    bool loadLayout(const char* file);
    void scalePanel();
    void addLight();
    void startLight();
    // The layout's button of that name calls the handler with that tag; false when missing.
    bool wire(const std::string& name, int tag, engine::SEL_ControlHandler handler);
    void setText(const std::string& name, const std::string& text) const;
    void setVisibleWidget(const std::string& name, bool visible) const;
    void playSound(const char* name);
    // The used troops as slots in one centred row under the "quan_da_su_dung" label; spells of
    // the event panel go to their count labels when `withSuperSpells`.
    void placeUsedTroops(bool withSuperSpells, engine::Node* parent);
    // The seed panel with a picture of its own in place of both seed pictures.
    void showSeedPicture(const char* picture, int amount);

    CustomExt::UILayer* uiLayer = nullptr;  // a child
    CustomExt::UIWidget* root = nullptr;    // in the layer
    CustomExt::UIWidget* panel = nullptr;   // in the root
    engine::Sprite* light = nullptr;        // in the panel (or the root)
    engine::Sprite* eventPicture = nullptr; // in the seed panel, once made
    engine::Vec2 trophyRowPosition;         // as laid out
    ItemButton* rockMazeReward = nullptr;   // in the rock-maze label, or null
    engine::Node* giftRow = nullptr;        // in the island list's gift panel, or null
    std::vector<BattleTroopItem*> items;    // each holds one reference
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    int trophy = 0;
    int bonusPaid[3] = {0, 0, 0};
    long long conquestBonus = 0;
    int starsWon = 0;
    int starCounter = 0;
    int layoutKind = KIND_ORDINARY;
    std::string lastSound;
};

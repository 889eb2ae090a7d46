#pragma once
// The top-right resource panel of the city screen (gold, elixir, dark elixir and G), built from
// its layout: each row counts towards the player's amount and shows its capacity, the add
// buttons open the shop's packs, and the crazy deal blinks while it lasts. It hears of the
// player's money from GameDataMgr while both exist.
#include "Game/Data/GameDataListener.h"
#include "Game/Data/UserInfoStruct.h"
#include "Game/GUIs/City/CityGuiButtonPart.h"

#include <set>
#include <string>

struct DataInventoryItem;
class SeedResourcesEffect;
namespace CustomExt {
class UIWidget;
}

class CityGUITopRight : public CityGuiButtonPart, public GameDataListener {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/MainGui_TopRight.json";
    static constexpr float kBlinkSeconds = 0.5f;
    static constexpr int kFlyDepth = 100000;
    // The first pack of gold, elixir and dark elixir in the shop's buy-resources tab.
    static constexpr int kGoldPackEntry = 0;
    static constexpr int kElixirPackEntry = 3;
    static constexpr int kDarkElixirPackEntry = 6;

    // One counted row: the value shown, the settled target (-1 while counting) and the last
    // capacity written (-1 before the first).
    struct Row {
        int shown = 0;
        int settled = -1;
        int capacity = -1;
    };
    enum RowIndex { kGold, kElixir, kDarkElixir, kG, kRowCount };

    static CityGUITopRight* create() { return engine::create<CityGUITopRight>(); }
    ~CityGUITopRight() override;
    bool init() override;
    void initGUI() override;
    std::string typeName() const override { return "CityGUITopRight"; }

    // The crazy deal's badge the tutorial view follows (a child; null before initGUI).
    engine::Node* dealBadge = nullptr;

    // The money changed: the next update rewrites the amounts.
    void onMoneyChanged() override { refreshMoney = true; }
    // A resource is being added or set: its effect runs.
    void onMoneyEffect(const std::string& resourceKey) override;
    void onDarkElixirStorageBuilt() override { checkToShowDarkElixir(); }
    // Hides the badge of "buttonBuyG" and opens the premium-currency shop.
    virtual void showAddG();
    // The effects of a resource gained or spent.
    virtual void runEffectGold();
    virtual void runEffectElixir();
    virtual void runEffectDarkElixir();
    virtual void runEffectG();
    // The dark-elixir row shows once the player has a dark-elixir storage; without, G takes
    // its row.
    virtual void checkToShowDarkElixir();
    bool darkElixirShown = false;
    int goldEffects = 0;
    int elixirEffects = 0;
    int darkElixirEffects = 0;
    int gEffects = 0;
    // Copies the player's profile, moves every row a step towards it and rewrites the
    // capacities that changed (once per logic tick of the city).
    virtual void updateData();
    const Row& getRow(RowIndex i) const { return rows[i]; }

    // Raised after a language switch: the next update rewrites the capacity texts even when
    // the values did not change.
    bool refreshCapacity = false;
    bool refreshMoney = false;

    // The add buttons, "buttonBuyG" and "notice" by `show`; the crazy deal while it lasts.
    void showButton(bool show) override;
    // The crazy deal's button and its blinking notice while the deal lasts (payment on).
    virtual void checkCrazyDeal();
    bool isCrazyDealOn() const;
    // The shop's buy-resources tab scrolled to the first pack of the resource.
    virtual void showBuyGold(engine::Ref* sender, unsigned event);
    virtual void showBuyElixir(engine::Ref* sender, unsigned event);
    virtual void showBuyDElixir(engine::Ref* sender, unsigned event);
    // Tag 4 the G shop, tag 5 the crazy deal.
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    // A received item's icon flies from `start` (game-screen space) to the G icon.
    virtual void getItemEffect(DataInventoryItem* item, const engine::Vec2& start);

    // The blinking notice badge (tag 141) on the named button; once per button.
    virtual void showNotify(const std::string& key);
    virtual void hideNotify(const std::string& key);
    bool isNotifyShown(const std::string& key) const { return notices.count(key) != 0; }

    // The layout's widget of that name, or null.
    CustomExt::UIWidget* getWidget(const std::string& name) const;
    std::string getLabelText(const std::string& name) const;
    // The widget and its parents up to the panel are visible.
    bool isWidgetShown(const std::string& name) const;
    // The effect of a row's icon (null before initGUI).
    SeedResourcesEffect* getEffect(RowIndex i) const { return effects[i]; }

protected:
    void countRow(RowIndex i, int target);
    void writeCapacity(RowIndex i, int capacity);
    void writeAmount(RowIndex i);
    void openShopAt(int entry);

    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
    UserInfoStruct profile;              // the panel's copy of the player's profile
    Row rows[kRowCount];
    SeedResourcesEffect* effects[kRowCount] = {}; // owned
    engine::Vec2 gPlace;                          // "group_G" where the layout puts it
    long long dealEndSeen = -1;
    float countDivisor = 2.0f;
    std::set<std::string> notices;
};

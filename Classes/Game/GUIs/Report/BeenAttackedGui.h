#pragma once
// The popup with the latest attacks on the city and on the player's resource island.
#include "Game/Battle/LogBattleData.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "engine/nodes/Layer.h"

#include <optional>
#include <string>
#include <vector>

namespace CustomExt {
class UIWidget;
}

// One attack of the popup: who, how long ago, their level.
class BeenAttackedItem : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BeenAttackedItem.json";
    static BeenAttackedItem* create() { return engine::create<BeenAttackedItem>(); }
    bool init() override;
    std::string typeName() const override { return "BeenAttackedItem"; }

    virtual void initGUI();
    virtual void setInfo(int level, const std::string& name, long time);
    CustomExt::UIWidget* getRoot() const { return root; }
    // The row's height (its layout's, or a fixed one without it).
    float getHeight() const;

protected:
    CustomExt::UIWidget* root = nullptr;
};

class BeenAttackedGui : public BasePopupDialog {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BeenAttackedGui.json";
    static constexpr size_t kMaxRows = 4;
    static constexpr const char* kTabPicture = "clan_gui/button_tab.png";
    static constexpr const char* kSelectedTabPicture = "clan_gui/button_tab1.png";
    static constexpr int kCloseTag = 1;
    static constexpr int kCityTag = 2;
    static constexpr int kIslandTag = 3;

    static BeenAttackedGui* create() { return engine::create<BeenAttackedGui>(); }
    bool init() override;
    std::string typeName() const override { return "BeenAttackedGui"; }

    // The city attacks (from the log reply) and the island attacks (from the world map); the
    // popup opens once both are there.
    virtual void setListLogAttacked(const std::vector<LogBattleData>* list);
    virtual void setListLogIsland(const std::vector<LogBattleData>* list);
    virtual void reportCity();
    virtual void reportIsland();
    virtual void close();
    virtual void loadInfoAttacked();
    virtual void loadInfoAttackedIsland();
    virtual void removeAllItem();
    void onButtonClick(engine::Ref* sender, unsigned event);

    CustomExt::UIWidget* getRoot() const { return root; }
    const std::vector<BeenAttackedItem*>& getItems() const { return items; }
    bool hasCityList() const { return cityList.has_value(); }
    bool hasIslandList() const { return islandList.has_value(); }
    bool isCityTabShown() const { return cityTabShown; }
    bool isOpened() const { return opened; }
    // The picture each tab got last.
    const std::string& getCityTabPicture() const { return cityTabPicture; }
    const std::string& getIslandTabPicture() const { return islandTabPicture; }

protected:
    void openWhenBothHeld();
    void loadRows(const std::vector<LogBattleData>& list, bool city);

    CustomExt::UIWidget* root = nullptr;
    CustomExt::UIWidget* panelItem = nullptr;
    std::vector<BeenAttackedItem*> items; // children of the row panel
    // Copies: the replay manager and the world map may change theirs before the popup opens.
    std::optional<std::vector<LogBattleData>> cityList;
    std::optional<std::vector<LogBattleData>> islandList;
    bool cityTabShown = true;
    bool opened = false;
    std::string cityTabPicture;
    std::string islandTabPicture;
};

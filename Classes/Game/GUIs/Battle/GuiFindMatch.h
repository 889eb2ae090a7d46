#pragma once
// The match-finding window: the multiplayer search and the single-player map. The city
// controller makes it once and keeps it for the whole run.
#include "Engine/GUI/CloseCallBack.h"
#include "Game/Data/PointMapStruct.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

class ItemButton;
class ORVOGUIObject;
class ORVOGUIScollView;
namespace CustomExt {
class UILabel;
class UILayer;
class UIWidget;
} // namespace CustomExt
namespace fr {
class Button;
}

class GuiFindMatch : public engine::Layer, public CloseCallBack {
public:
    static constexpr const char* kSearchLayout = "tarn_gui/NewProject/FindMathGUi.json";
    static constexpr const char* kMapLayout = "tarn_gui/NewProject/SingleMapGui.json";
    static constexpr const char* kSmallMapBackground = "tarn_gui/NewProject/mieng-nen.png";
    static constexpr const char* kMusic = "sound/prepare.ogg";
    static constexpr int kSearchTag = 1000;
    static constexpr int kCloseTag = 1001;
    static constexpr int kAttackTag = 1002;
    static constexpr int kSmallMapBackgroundTag = 141;
    // The layout's points; the configuration may have fewer.
    static constexpr int kLayoutPoints = 50;
    // The highest the map scrolls, before the map scale.
    static constexpr float kMaxMapOffset = 1908.f;
    // How far below a point the attack button stands.
    static constexpr float kAttackButtonDrop = 30.f;
    static constexpr float kSmallMapScale = 0.6f;

    static GuiFindMatch* create() { return engine::create<GuiFindMatch>(); }
    ~GuiFindMatch() override;
    std::string typeName() const override { return "GuiFindMatch"; }

    // Builds both halves; a second call keeps what the first built.
    virtual void initGUI();
    virtual void show();
    virtual void hide();
    void setVisible(bool visible) override;
    // The shield question declined: the screen closes.
    void callBack() override;
    // The shield dialog closed without going on.
    void acceptCallBack() override;
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    // Pays and searches for a player.
    virtual void findMatch();
    virtual void sendAttackSingleMap();
    // Every point back to unplayed and locked.
    virtual void resetSingleMap();
    // The player's single-player progress onto the map.
    virtual void loadSingleMap();
    virtual void setEnablePoint(int point);
    // The loot of a point; a point reached so far also gets the attack button.
    virtual void setAvaiableLoot(int point);
    virtual void setAttackButtonPosition(int point);
    virtual void checkRoseEvent();

    int getSearchCost() const { return searchCost; }
    int getCurrentPoint() const { return currentPoint; }
    int getAttackPoint() const { return attackPoint; }
    int getPointCount() const { return pointCount; }
    bool isBusy() const { return busy; }
    const std::vector<PointMapStruct>& getPoints() const { return points; }
    CustomExt::UILabel* getCostLabel() const { return costLabel; }
    CustomExt::UILabel* getTrophyLabel() const { return trophyLabel; }
    CustomExt::UILabel* getStarLabel() const { return starLabel; }
    CustomExt::UILabel* getGoldLabel() const { return goldLabel; }
    CustomExt::UILabel* getElixirLabel() const { return elixirLabel; }
    CustomExt::UIWidget* getLootPanel() const { return lootPanel; }
    ORVOGUIScollView* getMap() const { return map; }
    ORVOGUIObject* getAttackButton() const { return attackButton; }
    fr::Button* getFirstPointButton() const { return firstPointButton; }
    fr::Button* getSearchButton() const { return searchButton; }
    ItemButton* getRoseTile() const { return roseTile; }
    // The point's widget and button (1 to kLayoutPoints), or nullptr.
    CustomExt::UIWidget* getPointWidget(int point) const;
    fr::Button* getPointButton(int point) const;
    CustomExt::UIWidget* getSearchRoot() const { return searchRoot; }
    CustomExt::UIWidget* getMapRoot() const { return mapRoot; }

protected:
    CustomExt::UIWidget* loadRoot(const char* file, CustomExt::UILayer*& layer);
    CustomExt::UIWidget* mapWidget(const std::string& name) const;
    fr::Button* wire(CustomExt::UIWidget* root, const char* name, int tag);
    void setLabel(CustomExt::UIWidget* root, const char* name, const std::string& text);
    // The record of a point, or nullptr.
    const PointMapStruct* recordOf(int point) const;
    // The attack button is seen and pressed only on a reached point.
    void showAttackButton(bool shown);

    CustomExt::UILayer* uiLayer = nullptr;
    CustomExt::UILayer* mapLayer = nullptr;
    CustomExt::UIWidget* searchRoot = nullptr;
    CustomExt::UIWidget* mapRoot = nullptr;
    CustomExt::UILabel* costLabel = nullptr;
    CustomExt::UILabel* trophyLabel = nullptr;
    CustomExt::UILabel* starLabel = nullptr;
    ORVOGUIScollView* map = nullptr;
    CustomExt::UIWidget* lootPanel = nullptr;
    CustomExt::UILabel* goldLabel = nullptr;
    CustomExt::UILabel* elixirLabel = nullptr;
    ORVOGUIObject* attackButton = nullptr;
    fr::Button* firstPointButton = nullptr;
    std::vector<PointMapStruct> points;
    int searchCost = 0;
    int currentPoint = 0;
    int attackPoint = 0;
    int pointCount = 0;
    bool busy = false;
    fr::Button* searchButton = nullptr;
    ItemButton* roseTile = nullptr;
    std::vector<CustomExt::UIWidget*> pointWidgets; // index point - 1
};

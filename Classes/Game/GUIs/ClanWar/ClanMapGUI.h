#pragma once
// The war map: two islands side by side, the own clan's on the left and the enemy's on the
// right, scrolled vertically; each war member is a town-hall button at a fixed slot, with his
// number and name, the room left in his war castle, the stars won against him and the smoke of a
// destroyed town hall. A tap opens his donation or information panel.
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Game/ClanWar/DataWarClans.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace CustomExt {
class UIWidget;
}
namespace engine {
class Sprite;
}

class ClanMapGUI : public ORVOGUIScollView {
public:
    static constexpr const char* kSlotLayout = "tarn_gui/NewProject/clanwar_mem_on_map.json";
    static constexpr const char* kOwnSlots = "json/dataMap.json";
    static constexpr const char* kEnemySlots = "json/dataMap1.json";
    // The islands' size: the tiled maps' artwork is the pack's; a node of this size stands in.
    static constexpr float kMapWidth = 1136.f;
    static constexpr float kMapHeight = 2000.f;
    static constexpr int kSlotTagBase = 141;
    // Smoke sprites alive at once over one destroyed town hall (one every 0.25 s for 5 s).
    static constexpr int kSmokePerSlot = 20;
    static int MAX_SCROLL;

    static ClanMapGUI* create();
    bool init() override;
    std::string typeName() const override { return "ClanMapGUI"; }

    void showGUI();
    void loadClan();
    void showClan();
    void showEnemy(bool animated);
    void updateClan();
    void updateEnemy();
    void updateCampWithMember(int userId);
    void setCampWithMember(CustomExt::UIWidget* slot, DataWarClansTownhall member);
    void selectMember(engine::Ref* sender, unsigned event);
    void nextMem();
    void preMem();
    int getTypeGUI() const;
    void startEffectDestroyed(CustomExt::UIWidget* slot);
    void playEffectDestroyed(engine::Node* node, CustomExt::UIWidget* slot);
    void onComplete(engine::Node* node, engine::Sprite* sprite);

    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // ---- what the map shows
    int slotCount() const { return static_cast<int>(slots.size()); }
    CustomExt::UIWidget* slotAt(int i) const;
    bool isSlotShown(int i) const;
    // The town-hall picture of slot i.
    std::string slotPicture(int i) const;
    // Smoke over slot i: running, and sprites made for it.
    bool isSmoking(int i) const;
    int smokeSprites(int i) const;
    bool isShowingEnemy() const { return showingEnemy == 1; }
    int getSelectedMember() const { return selectedMember; }
    int getSelectedSlot() const { return selectedSlot; }
    bool hasSelection() const;
    int getScrollTop() const { return scrollTop; }
    engine::Node* getOwnMap() const { return ownMap; }
    engine::Node* getEnemyMap() const { return enemyMap; }

private:
    struct Slot {
        CustomExt::UIWidget* widget = nullptr;
        std::string picture;
        bool smoking = false;
        std::vector<engine::Sprite*> smoke; // children of the view; a free one is invisible
    };
    // The side's slot position i.
    engine::Vec2 slotPosition(bool enemy, int i) const;
    void drawSide(bool enemy);
    const std::vector<DataWarClansTownhall>& shownMembers() const;
    void setPicture(Slot& slot, const std::string& file);
    Slot* slotOf(CustomExt::UIWidget* widget);
    void stopSmoke(Slot& slot);
    void scrollToSlot(int i);
    // Selects the member that many places on in the shown side, round the end.
    void stepMember(int step);

    // Kept by the map while on no button.
    engine::RefPtr<engine::Node> selectionMarker;
    engine::Sprite* outerCircle = nullptr;
    engine::Sprite* innerCircle = nullptr;
    engine::Node* ownMap = nullptr;
    engine::Node* enemyMap = nullptr;
    bool memberTapped = false;
    int showingEnemy = 0;
    int selectedMember = 0;
    int selectedSlot = 0;
    int scrollTop = 0;
    std::vector<engine::Vec2> ownSlots;
    std::vector<engine::Vec2> enemySlots;
    std::vector<Slot> slots;
};

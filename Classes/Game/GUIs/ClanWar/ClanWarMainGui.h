#pragma once
// The layer of buttons and panels over the war map, in one of three forms: the war map's
// (the way home, the scores, the sides, the board and the registration), the scouting's (back to
// the map, the scouted player, previous, next and attack) and a war battle's (the player attacked
// and his loot).
#include "engine/nodes/Layer.h"

#include <string>

namespace fr {
class Button;
}
class ClanWarBottomBoard;
class ClanWarBottomCenter;
class ClanWarLeft;
class ClanWarTopCenter;
class ClanWarTopLeft;

class ClanWarMainGui : public engine::Layer {
public:
    enum Form { kNoForm, kMapForm, kScoutForm, kBattleForm };
    // The code-made buttons' tags.
    static constexpr int kHomeTag = 1;
    static constexpr int kSortTag = 2;
    static constexpr int kOwnSideTag = 3;
    static constexpr int kEnemySideTag = 4;
    static constexpr int kReturnTag = 5;
    static constexpr int kRegisterTag = 6;
    static constexpr int kBattleTag = 7;

    static ClanWarMainGui* create();
    bool init() override { return engine::Layer::init(); }
    std::string typeName() const override { return "ClanWarMainGui"; }

    virtual void initMainGUI();
    virtual void initScoutGUI();
    virtual void initBattleGUI(int userId);
    void onClickButton(engine::Ref* sender, unsigned event);
    // The action of a code-made button's tag.
    virtual void clickTag(int tag);
    virtual void registerSuccess();
    virtual void showEnemyMapWithAnimation(bool animated);
    virtual void sortClanMode();
    // The board's text, the board shown.
    virtual void showBoardText(const std::string& key);
    // The side buttons for the side shown: the own side's button while the enemy's shows.
    void showSideButtons(bool enemyShown);
    // The map's way back from a scouted base, behind the clouds.
    void doReturnToMap();

    Form getForm() const { return form; }
    fr::Button* getSortButton() const { return sortButton; }
    fr::Button* getHomeButton() const { return homeButton; }
    fr::Button* getEnemyButton() const { return enemyButton; }
    fr::Button* getReturnButton() const { return returnButton; }
    fr::Button* getRegisterButton() const { return registerButton; }
    ClanWarTopCenter* getTopCenter() const { return topCenter; }
    ClanWarBottomBoard* getBottomBoard() const { return bottomBoard; }
    ClanWarTopLeft* getTopLeft() const { return topLeft; }
    ClanWarBottomCenter* getBottomCenter() const { return bottomCenter; }
    ClanWarLeft* getLeft() const { return left; }

    // The loot the attacked member offers, as the battle screens show it.
    int goldLoot = 0;
    int elixirLoot = 0;
    int darkLoot = 0;

protected:
    fr::Button* makeButton(const char* frame, const char* captionKey, const char* name, int tag);
    fr::Button* sortButton = nullptr;
    fr::Button* homeButton = nullptr;
    fr::Button* enemyButton = nullptr;
    fr::Button* returnButton = nullptr;
    fr::Button* registerButton = nullptr;
    ClanWarTopCenter* topCenter = nullptr;
    ClanWarBottomBoard* bottomBoard = nullptr;
    ClanWarTopLeft* topLeft = nullptr;
    ClanWarBottomCenter* bottomCenter = nullptr;
    ClanWarLeft* left = nullptr;
    Form form = kNoForm;
};

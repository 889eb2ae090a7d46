#pragma once
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Views/BuildingInfoView.h"
#include "engine/base/Types.h"

#include <string>
#include <vector>

class DecorationObject;
class MapObject;

// The building information window. One per process.
class BuildingInfoGUI : public ManagerInstance<BuildingInfoGUI> {
public:
    virtual ~BuildingInfoGUI() = default;

    // One row of the screen, as the map objects push it (BuildingInfoView).
    using InfoRow = BuildingInfoView::InfoRow;

    // The object described; mode 0 information, 1 upgrade. The rows start empty.
    virtual void setBuilding(MapObject* object, int mode);
    // Upgrade mode, and whether the wall's upgrade is paid in elixir.
    virtual void setUpgradeDialog(bool upgradeMode, bool withElixir);
    // Opens the drawn screen on the running scene and draws what is held.
    virtual void startDialog();
    // Takes the drawn screen off at once (the object's upgrade closes it before any message).
    virtual void closeDialog();
    // The close button: the drawn screen leaves with its closing animation.
    virtual void close();
    bool isShowing() const { return showing; }
    virtual void addInfoImage(const std::string& icon, int value, const std::string& extra);
    virtual void addInfoRow(const InfoRow& row);
    // The clan's skills under the rows (the clan castle's information).
    virtual void addInfoClanSkill();
    bool areClanSkillsShown() const { return clanSkillsShown; }
    // A decoration's jewel sockets in the row, by socket number: the lock (grey while never
    // opened), an empty slot, or the jewel's picture; other values add nothing.
    struct Socket {
        int index = 0;
        std::string picture; // empty for an empty slot
        bool grey = false;
    };
    virtual void addInfoDEC(const DecorationObject* decoration);
    const std::vector<Socket>& getSockets() const { return sockets; }
    // The upgrade mode's star part for the decoration shown: the amulets held against the next
    // star's need, the chance with the bonus of earlier attempts, the tip while the chance is
    // below 100 %, and whether the accept button is enabled.
    struct StarUpgrade {
        int amulets = 0;
        int required = 0;
        int chance = 0;
        std::string chanceText;
        std::string tip;
        bool acceptEnabled = false;
    };
    virtual void addInfoUpgradeDec();
    const StarUpgrade& getStarUpgrade() const { return starUpgrade; }

    // ---- what the screen shows --------------------------------------------------------------
    // One small item of the row (the troops inside, the unlocked buildings or troop): its
    // picture, the "x" count (0: none) and its stars.
    struct RowItem {
        std::string picture;
        int count = 0;
        int stars = 0;
    };
    const std::string& getTitle() const { return title; }
    const std::string& getDescription() const { return description; }
    const std::string& getTitleInfo() const { return titleInfo; }
    const std::string& getTimeText() const { return timeText; }
    const std::string& getLevelRequired() const { return levelRequired; }
    const std::vector<RowItem>& getRowItems() const { return rowItems; }
    // The text lines of the shield variant, in the order pushed (the first is the lowest).
    const std::vector<std::string>& getTextLines() const { return textLines; }
    // The clan skills shown: each skill's id and the level it is shown at.
    const std::vector<std::pair<int, int>>& getClanSkills() const { return clanSkills; }
    // The upgrade's cost on the accept button (a wall shows the one of its button).
    struct Cost {
        int gold = 0;
        int elixir = 0;
        int darkElixir = 0;
        int g = 0;
    };
    const Cost& getCost() const { return cost; }
    // The accept button: shown in upgrade mode, enabled when the town hall is high enough, inert
    // once pressed until the screen is filled again.
    bool isAcceptEnabled() const { return acceptEnabled; }
    bool isAcceptInert() const { return acceptInert; }
    // The accept button's press: the object decides (MapObject::upgrade); a second press before the
    // screen is filled again does nothing.
    virtual void upgrade();
    // The shop's variants: a shield (any index but 1 and 2 is the one-day shield) and a theme.
    virtual void setSheild(int index);
    virtual void setInfoTheme(const std::string& themeKey);
    // The town hall's next level: one item per kind it allows more of. The barracks' next troop.
    virtual void setUnlockBuilding(int nextLevel);
    virtual void setUnlockWarrior(const std::string& troop);

    // The picture shown (a file, else a sprite frame of that name) and its background frame.
    const std::string& getPicture() const { return picture; }
    const std::string& getBackground() const { return background; }

    MapObject* getBuilding() const { return building; }
    int getMode() const { return mode; }
    bool isUpgradeMode() const { return upgradeMode; }
    bool isWithElixir() const { return withElixir; }
    const std::vector<InfoRow>& getRows() const { return rows; }

protected:
    friend class ManagerInstance<BuildingInfoGUI>;
    BuildingInfoGUI() = default;

    void instanceMade();
    // Clears the object shown when it goes: an opener may drop it right after the screen opens.
    static void forgetDeadObject(engine::Ref* dying);
    void clearShown();
    void fillInformation();
    void fillUpgrade();
    void choosePicture(const MapObject& object, int levelOffset);
    // The drawn screen follows what is held while it is shown.
    void changed();

    MapObject* building = nullptr; // not owned; forgotten when the screen closes or it goes
    const engine::Ref* buildingRef = nullptr;
    std::string picture;
    std::string background;
    std::string title;
    std::string description;
    std::string titleInfo;
    std::string timeText;
    std::string levelRequired;
    std::vector<RowItem> rowItems;
    std::vector<std::string> textLines;
    std::vector<std::pair<int, int>> clanSkills;
    Cost cost;
    bool acceptEnabled = false;
    bool acceptInert = false;
    int mode = 0;
    bool upgradeMode = false;
    bool withElixir = false;
    bool showing = false;
    bool clanSkillsShown = false;
    std::vector<InfoRow> rows;
    std::vector<Socket> sockets;
    StarUpgrade starUpgrade;
};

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
    virtual void startDialog() { showing = true; }
    virtual void closeDialog();
    bool isShowing() const { return showing; }
    virtual void addInfoImage(const std::string& icon, int value, const std::string& extra);
    void addInfoRow(const InfoRow& row) { rows.push_back(row); }
    // The clan's skills under the rows (the clan castle's information).
    virtual void addInfoClanSkill() { clanSkillsShown = true; }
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

    MapObject* getBuilding() const { return building; }
    int getMode() const { return mode; }
    bool isUpgradeMode() const { return upgradeMode; }
    bool isWithElixir() const { return withElixir; }
    const std::vector<InfoRow>& getRows() const { return rows; }

protected:
    friend class ManagerInstance<BuildingInfoGUI>;
    BuildingInfoGUI() = default;

    MapObject* building = nullptr; // not owned; forgotten when the screen closes
    int mode = 0;
    bool upgradeMode = false;
    bool withElixir = false;
    bool showing = false;
    bool clanSkillsShown = false;
    std::vector<InfoRow> rows;
    std::vector<Socket> sockets;
    StarUpgrade starUpgrade;
};

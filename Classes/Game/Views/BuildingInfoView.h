#pragma once
// What the map objects ask of the building screens: the information rows, the selected object's
// button bar, the dialogs a building opens. Installed by the screens at launch; until then (tests
// of the code below the screens, the headless battle) every call is neutral: nothing opens,
// nothing is shown, no bar is held.
//
// The information screen is filled by the object: it is set to the object and a mode, opened,
// then the object's addInfo or addInfoUpgrade pushes its rows.
#include "Engine/Utility/GameProvider.h"
#include "engine/base/Types.h"

#include <string>
#include <vector>

class DecorationObject;
class GoatCity;
class MapObject;
struct DataInventoryItem;

class BuildingInfoView : public GameProvider<BuildingInfoView> {
public:
    virtual ~BuildingInfoView() = default;

    // ---- the information screen ---------------------------------------------------------------
    // One row: an icon, a value and an extra text (a bonus); some rows also carry a title of their
    // own and a bonus text in its own colour.
    struct InfoRow {
        InfoRow() = default;
        InfoRow(const std::string& i, int v, const std::string& e) : icon(i), value(v), extra(e) {}
        std::string icon;
        int value = 0;
        std::string extra;
        std::string title;
        std::string bonus;
        engine::Color3B bonusColour = engine::Color3B(255, 255, 255);
    };
    // The object described; mode 0 information, 1 upgrade. The rows start empty.
    virtual void setInfoBuilding(MapObject*, int) {}
    // Upgrade mode, and whether the wall's upgrade is paid in elixir.
    virtual void setInfoUpgradeDialog(bool, bool) {}
    virtual void startInfoDialog() {}
    // Closes the screen; the first form makes it when it was never made, the second leaves a
    // screen never made alone.
    virtual void closeInfoDialog() {}
    virtual void closeInfoDialogIfMade() {}
    virtual void addInfoImage(const std::string&, int, const std::string&) {}
    virtual void addInfoRow(const InfoRow&) {}
    // The clan's skills under the rows (the clan castle).
    virtual void addInfoClanSkill() {}
    // A decoration's jewel sockets; the upgrade mode's star part of the decoration shown.
    virtual void addInfoDEC(const DecorationObject*) {}
    virtual void addInfoUpgradeDec() {}

    // ---- the selected object's button bar -------------------------------------------------------
    // The bar is known below only as a handle: compared, and turned back into the bar only by
    // code that knows the bar's type.
    //
    // Opens the bar on the object (its buttons bound to the object); the bar, or null when it
    // cannot be made.
    virtual void* openObjectBar(MapObject*) { return nullptr; }
    // The bar there is now; null when none.
    virtual void* currentObjectBar() const { return nullptr; }
    // Closes the bar when it stands for the object.
    virtual void closeObjectBarOf(const MapObject*) {}
    // The object is going away: nothing of the bar may call it any more.
    virtual void forgetObjectOnBar(MapObject*) {}
    // The bar's button of that picture, when it has one: enabled or not, at that opacity.
    virtual void setObjectBarButton(const std::string&, bool, int) {}
    // The tag of the bar's elixir upgrade button (walls).
    static constexpr int kTagElixirUpgrade = 141;

    // ---- the dialogs a building opens --------------------------------------------------------
    // The time items offered for the object's running job.
    virtual void startReduceTime(MapObject*) {}
    // The decoration's jewel window; closed when it shows that decoration.
    virtual void startInsertJewels(DecorationObject*) {}
    virtual void closeInsertJewelsOf(const DecorationObject*) {}
    virtual void startGoatInfo(const GoatCity&) {}
    // The clan castle's request for troops.
    virtual void startClanRequestTroop() {}
    // While the shop places a series (walls, traps), the next one comes beside `previous`.
    virtual void continueShopping(MapObject*) {}
};

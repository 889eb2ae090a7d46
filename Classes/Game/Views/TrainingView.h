#pragma once
// What the map objects ask of the training, spell and research screens: the training window with
// its troop, spell and army pages, the research screen, and the troop, spell and hero information
// popups. Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
//
// A screen not made yet is made by the calls that open it, bind it, title it or hand out its
// panel; the others act on it only when it is there.
#include "Engine/Utility/GameProvider.h"

#include <string>

class BarrackObject;
class LaboratoryObject;
class MapObject;
class ObjectWithTrainDialog;
class SpellFactoryObject;
namespace engine {
class Node;
}

// The screen a barracks or a laboratory is bound to, as the building holds it. The screen binds
// and unbinds itself; the building tells it directly when it goes, views installed or not, so
// that neither keeps the other's pointer past its end.
class TrainingScreenLink {
public:
    // The building shown is going away (nothing when it shows another).
    virtual void forget(const MapObject* gone) = 0;

protected:
    ~TrainingScreenLink() = default;
};

class TrainingView : public GameProvider<TrainingView> {
public:
    virtual ~TrainingView() = default;

    // ---- the training window ------------------------------------------------------------------
    // Open on the pages of that object.
    virtual bool trainWindowShows(const ObjectWithTrainDialog*) const { return false; }
    virtual bool isTrainWindowShowing() const { return false; }
    virtual void updateTrainWindowTitle(const std::string&) {}

    // ---- the troop page ---------------------------------------------------------------------
    virtual engine::Node* troopPanel() { return nullptr; }
    // Shows that barracks; the barracks is told it is bound.
    virtual void setTroopScreenBuilding(BarrackObject*) {}
    virtual BarrackObject* troopScreenBuilding() const { return nullptr; }
    // A hold-to-repeat runs: the window may not close.
    virtual bool isTroopScreenBusy() const { return false; }
    // Redraws of the queue strip, the finish-now price and the time left.
    virtual void updateTroopTraining() {}
    virtual void updateTroopQuickFinish() {}
    virtual void updateTroopTime() {}

    // ---- the spell page ---------------------------------------------------------------------
    virtual engine::Node* spellPanel() { return nullptr; }
    virtual void setSpellScreenBuilding(SpellFactoryObject*) {}
    virtual SpellFactoryObject* spellScreenBuilding() const { return nullptr; }
    // The factory shown is going away.
    virtual void forgetSpellFactory(const SpellFactoryObject*) {}
    // Redraws of the queue, the spells held, the time left and the finish-now price.
    virtual void updateSpellTraining() {}
    virtual void updateSpellList() {}
    virtual void updateSpellTime() {}
    virtual void updateSpellQuickFinish() {}

    // ---- the army page ----------------------------------------------------------------------
    virtual engine::Node* armyPanel() { return nullptr; }

    // ---- research ---------------------------------------------------------------------------
    // Opens the research screen on that laboratory.
    virtual void startResearchDialog(LaboratoryObject*) {}
    // The laboratory the research screen shows while it is on screen; null otherwise.
    virtual LaboratoryObject* shownResearchBuilding() const { return nullptr; }
    // Redraws the research screen for that laboratory (after a research starts or ends).
    virtual void setResearchScreenBuilding(LaboratoryObject*) {}
    // The research's time left (and its finish-now price) on the research screen.
    virtual void researchTime(long long) {}
    // The troop and the spell information popups close when they are up.
    virtual void closeTroopInfo() {}
    virtual void closeSpellInfo() {}

    // ---- heroes -----------------------------------------------------------------------------
    // The hero or god information popup on that code and level; the upgrade mode shows it as the
    // altar's upgrade window.
    virtual void startGodInfo(const std::string&, int, bool) {}
};

#pragma once
// The training screens behind TrainingView: the training window (TrainDialogGUI) with its troop
// (TrainTroopGUI), spell (CreateSpellGUI) and army (ArmyManagerGUI) pages, the research screen
// (ResearchDialogGUI), the troop and spell information popups (TroopInfoGUI, SpellInfo) and the
// hero information popup (GodInfoGUI). Holds nothing: each call finds its screen.
#include "Game/Views/TrainingView.h"

class TrainingScreens : public TrainingView {
public:
    bool trainWindowShows(const ObjectWithTrainDialog* object) const override;
    bool isTrainWindowShowing() const override;
    void updateTrainWindowTitle(const std::string& text) override;

    engine::Node* troopPanel() override;
    void setTroopScreenBuilding(BarrackObject* barrack) override;
    BarrackObject* troopScreenBuilding() const override;
    bool isTroopScreenBusy() const override;
    void updateTroopTraining() override;
    void updateTroopQuickFinish() override;
    void updateTroopTime() override;

    engine::Node* spellPanel() override;
    void setSpellScreenBuilding(SpellFactoryObject* factory) override;
    SpellFactoryObject* spellScreenBuilding() const override;
    void forgetSpellFactory(const SpellFactoryObject* factory) override;
    void updateSpellTraining() override;
    void updateSpellList() override;
    void updateSpellTime() override;
    void updateSpellQuickFinish() override;

    engine::Node* armyPanel() override;

    void startResearchDialog(LaboratoryObject* lab) override;
    LaboratoryObject* shownResearchBuilding() const override;
    void setResearchScreenBuilding(LaboratoryObject* lab) override;
    void researchTime(long long seconds) override;
    void closeTroopInfo() override;
    void closeSpellInfo() override;

    void startGodInfo(const std::string& code, int heroLevel, bool upgradeMode) override;
};

#pragma once
// The building screens behind BuildingInfoView: the information screen (BuildingInfoGUI), the
// selected object's button bar (ObjectDialog) and the dialogs a building opens. Holds nothing: each
// call finds the screen it is for.
#include "Game/Views/BuildingInfoView.h"

class BuildingScreens : public BuildingInfoView {
public:
    void setInfoBuilding(MapObject* object, int mode) override;
    void setInfoUpgradeDialog(bool upgradeMode, bool withElixir) override;
    void startInfoDialog() override;
    void closeInfoDialog() override;
    void closeInfoDialogIfMade() override;
    void addInfoImage(const std::string& icon, int value, const std::string& extra) override;
    void addInfoRow(const InfoRow& row) override;
    void addInfoClanSkill() override;
    void addInfoDEC(const DecorationObject* decoration) override;
    void addInfoUpgradeDec() override;

    void* openObjectBar(MapObject* object) override;
    void* currentObjectBar() const override;
    void closeObjectBarOf(const MapObject* object) override;
    void forgetObjectOnBar(MapObject* object) override;
    void setObjectBarButton(const std::string& frameName, bool enabled, int opacity) override;

    void startReduceTime(MapObject* object) override;
    void startInsertJewels(DecorationObject* decoration) override;
    void closeInsertJewelsOf(const DecorationObject* decoration) override;
    void startGoatInfo(const GoatCity& goat) override;
    void startClanRequestTroop() override;
    void continueShopping(MapObject* previous) override;
};

#pragma once
// The whole army as one page of the training dialog; it stands on no cell of the map.
#include "Engine/GUI/ObjectWithTrainDialog.h"
#include "Game/MapObject/MapObject.h"

class ArmyManagerObject : public ObjectWithTrainDialog, public MapObject {
public:
    static ArmyManagerObject* create() { return engine::create<ArmyManagerObject>(); }
    std::string typeName() const override { return "ArmyManagerObject"; }
    // The army screen's content panel.
    engine::Node* getDialog() override;
    // The training dialog on the army page, titled "L_ARMY_MANAGER".
    void showTrainDialog() override;
};

#pragma once
// The army screen: the content panel the training window shows on its army page.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/nodes/Node.h"

class ArmyManagerGUI : public engine::Node, public ManagerInstance<ArmyManagerGUI> {
public:
    // The one panel, made on first use.
    static ArmyManagerGUI* getInstane();
    std::string typeName() const override { return "ArmyManagerGUI"; }

protected:
    friend class ManagerInstance<ArmyManagerGUI>;
    ArmyManagerGUI();
};

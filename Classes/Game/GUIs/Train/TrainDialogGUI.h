#pragma once
// The training window. Keeps the troop-training changes the player made until they are sent.
#include "Engine/Utility/ManagerInstance.h"

class TrainDialogGUI : public ManagerInstance<TrainDialogGUI> {
public:
    virtual ~TrainDialogGUI() = default;

    // Sends the training changes not yet sent to the game server.
    virtual void sendData();
    // How many times sendData ran (the changes themselves arrive with the training screens).
    int sentCount() const { return sent; }

protected:
    friend class ManagerInstance<TrainDialogGUI>;
    TrainDialogGUI() = default;
    int sent = 0;
};

#pragma once
// The training window. Keeps the troop-training changes the player made until they are sent.

class TrainDialogGUI {
public:
    static TrainDialogGUI* getInstance();
    static TrainDialogGUI* getCurInstance();
    static void destroyInstance();
    virtual ~TrainDialogGUI() = default;

    // Sends the training changes not yet sent to the game server.
    virtual void sendData();
    // How many times sendData ran (the changes themselves arrive with the training screens).
    int sentCount() const { return sent; }

protected:
    TrainDialogGUI() = default;
    int sent = 0;
};

#include "Game/GUIs/Payment/FirstBuyGDialog.h"

#include "engine/base/Log.h"

void FirstBuyGDialog::showDialog(int channel, int mode, bool closeButton) {
    ++asks;
    lastChannel = channel;
    engine::log("FirstBuyGDialog: the offer for channel %d (mode %d%s) is not built yet", channel, mode,
                closeButton ? "" : ", no close button");
}

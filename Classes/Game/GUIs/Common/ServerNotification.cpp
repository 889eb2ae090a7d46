#include "Game/GUIs/Common/ServerNotification.h"

void ServerNotification::initGUI() {
    queue.clear();
    stopped = true;
}

LabelBM* ServerNotification::addText(const std::string& text) {
    LabelBM* label = LabelBM::create(text, FONT_TYPE_2);
    if (!label) return nullptr;
    queue.emplace_back(label);
    return label;
}

void ServerNotification::showNotification() { stopped = false; }

void ServerNotification::stop() { stopped = true; }

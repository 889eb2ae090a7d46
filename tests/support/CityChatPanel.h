#pragma once
// The chat panel as the city holds it: built, and handed to the city's screens, through which
// the replies and dialogs under test reach it.
#include "Game/City/CityMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/ChatGui.h"

namespace testing_support {

inline ChatGui* cityChatPanel() {
    ChatGui* chat = ChatGui::create();
    chat->initGUI();
    CityMgr::getInstance();
    CityScreens::getInstance()->setCityGuiParts(nullptr, nullptr, nullptr, nullptr, chat);
    return chat;
}

} // namespace testing_support

#include "Game/Events/BomberMgr.h"

#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"

void BomberMgr::getInfo() { ServerCommunication::getInstance()->sendCustomMessage(event_cmd::BOMBER_INFO); }

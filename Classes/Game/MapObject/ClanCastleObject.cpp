#include "Game/MapObject/ClanCastleObject.h"

#include "Engine/Utility/Utility.h"

bool ClanCastleObject::isRequesting() const { return Utility::getCurTime() - lastRequestTime <= kRequestWait; }

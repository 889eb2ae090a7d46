#include "Game/MapObject/BarrackObject.h"

bool BarrackObject::sentFinishTroop = false;

#include "Game/MapObject/MapObject.h"

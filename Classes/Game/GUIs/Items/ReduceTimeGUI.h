#pragma once
// The time items' window shares its layout and counter with the resource packs' window.
#include "Game/GUIs/Items/UseItemGUI.h"

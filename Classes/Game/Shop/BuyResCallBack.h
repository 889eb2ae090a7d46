#pragma once
// The purchase records live with the shop; this name stays for the screens that include it.
#include "Game/Shop/BuyResCallBack.h"

#pragma once
// The spending records live with the payments; this name stays for the screens that include it.
#include "Game/Payment/DataUseGMgr.h"

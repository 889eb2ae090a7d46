#pragma once
// Each input starts from the process a test starts from: the managers an earlier input made are
// destroyed and every registered static is back at its start value, so a saved input finds again
// what it found. Set-up a target needs is made after this, for each input.
#include "AppDelegate/AppDelegate.h"

inline void freshProcess() { AppDelegate::tearDownProcess(); }

#pragma once
// What the goat event's windows share: a goat's level line, a button's enabling by name, and a
// visit of another player's city behind the clouds.
#include "engine/base/Ref.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

namespace goat_screens {

// "Goat Level 2", from the localised "GOA" and "LEVEL".
std::string levelText(int level);
// The button hosted by that widget enabled or not; false when there is none.
bool enableButton(CustomExt::UIWidget* root, const char* name, bool enabled);
// The sprite frame of that name on the image widget.
void showFrame(CustomExt::UIWidget* root, const char* name, const std::string& frame);
// The clouds close, then that player's city is asked for (at once without clouds).
void visitPlayer(int userId);

} // namespace goat_screens

#pragma once
// What the paid offers (first top-up, level investment, theme, crazy deal) share: their texts
// and pictures.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

namespace offer_payments {

// The localised text of `key` with every `from` replaced by `to`.
std::string replaced(const std::string& key, const std::string& from, const std::string& to);
// The picture widget `name` under `scope` shows the sprite frame: a sprite named by it, tagged
// kPictureTag, in place of the layout's picture (an empty one when the frame is missing).
constexpr int kPictureTag = 143;
void setFrame(CustomExt::UIWidget* scope, const std::string& name, const std::string& frame);

} // namespace offer_payments

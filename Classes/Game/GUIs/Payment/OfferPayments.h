#pragma once
// What the paid offers (first top-up, level investment, theme, crazy deal) share: the messenger
// payment of the offer's own price and channel, the regional test, and their texts and pictures.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>

namespace CustomExt {
class UIWidget;
}
namespace fr {
class Button;
}

namespace offer_payments {

// Thailand, Indonesia and Malaysia pay through the regional window.
bool isRegionalCountry();
// The card channel becomes `channel` and the messenger service is asked for `amount`; false,
// logged, when the amount or channel is refused.
bool payByMessenger(int amount, int channel, const std::string& tag);
// The localised text of `key` with every `from` replaced by `to`.
std::string replaced(const std::string& key, const std::string& from, const std::string& to);
// The picture widget `name` under `scope` shows the sprite frame: a sprite named by it, tagged
// kPictureTag, in place of the layout's picture (an empty one when the frame is missing).
constexpr int kPictureTag = 143;
void setFrame(CustomExt::UIWidget* scope, const std::string& name, const std::string& frame);

// The button `name` under `scope` (a plain box without a picture) calls `handler` on `target`
// when tapped; null, logged for `who`, when the layout has none.
fr::Button* wire(CustomExt::UIWidget* scope, const std::string& name, engine::Ref* target,
                 engine::SEL_ControlHandler handler, const char* who);

// The size of the layout's widget `name` (`fallback` without one), `extraHeight` taller.
engine::Size slotSize(const char* file, const char* name, const engine::Size& fallback, float extraHeight);

} // namespace offer_payments

#pragma once
// One player's side of a replay (the defender's at the top left, the attacker's at the top
// right): the layout read once, the name and clan lines, and what tests and the host read of it.
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
} // namespace CustomExt

class ReplaySidePanel : public engine::Layer {
public:
    bool init() override { return engine::Layer::init(); }

    CustomExt::UIWidget* getRoot() const { return root; }
    // What the label of that name shows ("" when there is none).
    std::string getLabelText(const std::string& name) const;
    // The widget and every parent up to the panel are visible.
    bool isWidgetShown(const std::string& name) const;
    // The clan badge in "panel_icon", or null.
    engine::Node* getClanBadge() const;

protected:
    // Reads the layout the first time (sized to its frame, scaled to the screen); false when
    // it cannot be read.
    bool readLayout(const char* file, const char* who);
    // The player's name, clan and whether the base keeps dark elixir.
    void showSide(const std::string& name, int clanIcon, const std::string& clanName, bool darkStorage);

    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
};

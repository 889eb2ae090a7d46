#pragma once
// The replay's result panel: stars, percent, both sides, the loot and the troops used.
#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

class BattleTroopItem;
namespace CustomExt {
class UIWidget;
} // namespace CustomExt

class GuiReplayEnd : public engine::Layer {
public:
    static GuiReplayEnd* create() { return engine::create<GuiReplayEnd>(); }
    std::string typeName() const override { return "GuiReplayEnd"; }
    bool init() override;
    ~GuiReplayEnd() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/GuiReplayEnd.json";
    static constexpr int kStars = 3;
    // The troop slots: their scale, the gap between them, the slots a row holds and the most a
    // row is centred for.
    static constexpr float kSlotScale = 0.8f;
    static constexpr float kSlotGap = 3.f;
    static constexpr int kSlotsPerRow = 12;
    static constexpr int kCentredSlots = 11;

    // Reads the layout once, scales its panel to the screen, then loadResultInfo.
    virtual void initGUI();
    virtual void loadResultInfo();
    virtual void removeAllItem();
    // Play again (the clouds' callback).
    virtual void replay();

    // Where slot i of n goes in a troop panel of that size, for slots of w x h (already scaled).
    static engine::Vec2 slotPlace(int i, int n, const engine::Size& panel, float w, float h);

    CustomExt::UIWidget* getRoot() const { return root; }
    // The widget of that name under a part of the layout ("panel_attack", ...), or the whole
    // layout for "".
    CustomExt::UIWidget* getWidget(const std::string& part, const std::string& name) const;
    std::string getLabelText(const std::string& part, const std::string& name) const;
    // The widget and every parent up to this panel are visible.
    bool isWidgetShown(const std::string& part, const std::string& name) const;
    engine::Node* getClanBadge(const std::string& part) const;
    const std::vector<BattleTroopItem*>& getItems() const { return items; }

protected:
    void showLoot(CustomExt::UIWidget* attack);
    void placeTroops();

    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
    std::vector<BattleTroopItem*> items; // each holds one reference
};

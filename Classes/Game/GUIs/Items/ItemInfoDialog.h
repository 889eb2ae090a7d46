#pragma once
// The item tooltip ("itemInfo.json"): the item's name over its content (the resource row of a
// pack, a level-investment chest's content, or the item's description), the panel grown to both.
// One for the process, moved between screens.
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"
#include "engine/nodes/Layer.h"

#include <string>

class LabelBM;
namespace CustomExt {
class UIWidget;
}

class ItemInfoDialog : public engine::Layer, public DialogInstance<ItemInfoDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/itemInfo.json";
    static constexpr int kContentTag = 141;
    static ItemInfoDialog* create() { return createDialog<ItemInfoDialog>(); }
    static ItemInfoDialog* getinstance() { return getInstance(); }
    bool init() override;
    std::string typeName() const override { return "ItemInfoDialog"; }

    virtual void setData(const DataInventoryItem& item);
    // A plain tooltip of a ready title and text.
    virtual void setData(const std::string& title, const std::string& text);
    // A level-investment chest's content under its town-hall requirement; nothing when the
    // chest's content is not known.
    static void addLevelInvestmentInfo(engine::Node* node, const DataInventoryItem& item);

    std::string getTitle() const;
    engine::Node* getContent() const;

protected:
    void place(engine::Node* content);

    CustomExt::UIWidget* root = nullptr;
    CustomExt::UIWidget* panel = nullptr;
    CustomExt::UIWidget* panelIcon = nullptr; // the panel itself when the layout has none
    LabelBM* title = nullptr;
    engine::Size panelSize;
    engine::Size iconSize;
};

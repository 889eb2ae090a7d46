#pragma once
// The rose-event chest: its gifts in a 3 x 3 grid, drawn one at a time. A draw asks the server
// for the gift (7015) while a highlight runs over the gifts still to win; the highlight slows and
// stops on the answer. The first draw of a chest is free, the next ones cost G, held until the
// server answers and given back when it refuses or stays silent. Finishing sends 7016, uses up
// the chest and flies the won gifts to the inventory; the next chest held opens at once. Released
// whenever it leaves the screen.
#include "Game/Events/RoseChest.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <string>
#include <vector>

namespace CustomExt {
class UIWidget;
}
namespace engine {
class Sprite;
}
class ItemButton;

class OpenChestGUI : public BasePopupDialog, public DialogInstance<OpenChestGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/open_chest.json";
    static constexpr int kWonMarkTag = 141;

    static OpenChestGUI* create() { return createDialog<OpenChestGUI>(); }
    ~OpenChestGUI() override;
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "OpenChestGUI"; }

    // The gifts of a chest of that item type, from the chest configuration.
    virtual void startWithChest(int type);
    virtual void startWithItem(const std::vector<DataInventoryItem>& gifts);
    // "open": a draw, paid after the first.
    virtual void accept();
    // The server's gift for the draw under way; a position that is not one to win ends the draw.
    virtual void setEndGift(int position);
    // The server refused the draw: it ends, its G given back.
    virtual void drawRefused();
    virtual void finish();
    virtual void close();
    virtual void openNewChest();

    const rose_chest::Draw& getDraw() const { return draw; }
    const std::vector<DataInventoryItem>& getGifts() const { return gifts; }
    ItemButton* getCell(int position) const;
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    void accept(engine::Ref* sender, unsigned event);
    void finish(engine::Ref* sender, unsigned event);
    void close(engine::Ref* sender, unsigned event);
    void selectNext(float dt);
    virtual void setSelectItem(int position);
    virtual void setReceivedItem(int position);
    // The draw under way, if any, stops and its G comes back.
    void stopRun();
    // A draw ended without a gift: the G back, the buttons as before it.
    void endRunWithoutGift();
    void enableButtons(bool open, bool finishToo);

    CustomExt::UIWidget* root = nullptr;
    engine::Node* grid = nullptr;     // a child of "panel_gift"
    engine::Sprite* border = nullptr; // one reference
    std::vector<DataInventoryItem> gifts;
    rose_chest::Draw draw;
};

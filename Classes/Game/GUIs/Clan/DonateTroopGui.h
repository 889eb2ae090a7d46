#pragma once
// The troop donation dialog, open for one clan member's request: a slot for each troop of the
// player's army, enabled while it fits the space left and the player may still give. One
// donation is in flight at a time: the next tap waits for the donor's notice (3016).
#include "Game/Data/DataChat.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>
#include <vector>

class BattleTroopItem;

class DonateTroopGui : public BasePopupDialog, public DialogInstance<DonateTroopGui> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/DonateGui.json";
    static constexpr int kSlotTagBase = 480;
    static constexpr int kSlotsPerRow = 7;
    static constexpr int kMaxDonations = 5;

    static DonateTroopGui* create() { return createDialog<DonateTroopGui>(); }
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "DonateTroopGui"; }

    // The member whose request the dialog answers.
    void setUserId(int id) { userId = id; }
    int getUserId() const { return userId; }
    // Filled for a request line: the slots, the count of own donations; closes once the request
    // is full or the player has given kMaxDonations.
    virtual void updateGui(const DataChat& line);
    // Opens, unless the army is empty.
    void startDialog() override;
    // Open while it stands on the stage.
    bool isOpen() const { return getParent() != nullptr; }
    void close(engine::Ref* sender, unsigned event);
    // One unit of that troop for the requester (tapped on its slot); ignored while one is in flight.
    virtual void donateTroop(const std::string& code);
    // The donor's notice arrived: the next tap may donate.
    void donationArrived() { donating = false; }
    bool isDonating() const { return donating; }
    // The last troop type tapped ("" for none).
    const std::string& getLastDonated() const { return lastDonated; }
    const std::vector<BattleTroopItem*>& getSlots() const { return slots; }
    // Whether a troop of that housing space may go to a request (donated/capacity in housing)
    // after `made` own donations.
    static bool fits(int housing, int donated, int capacity, int made);

protected:
    CustomExt::UIWidget* root = nullptr;
    std::vector<BattleTroopItem*> slots; // children of "bgImage"'s render node
    int userId = 0;
    bool donating = false;
    std::string lastDonated;
};

#pragma once
// The socket window of one decoration ("add_jewels.json"): its nine sockets (locked, openable
// with keys, open, or holding a jewel), the jewels held to set in them, and the buff they make.
// Jewels chosen wait in the window until the accept sends them all at once. One for the process.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/JewelSockets.h"

#include <string>

class DecorationObject;

class InsertJewels : public BasePopupDialog, public DialogInstance<InsertJewels> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/add_jewels.json";
    static constexpr int kSocketIconTag = 141;
    static constexpr int kFirstCellTag = 142;
    static constexpr const char* kLock = "upgrade_dec/lock_1.png";

    static InsertJewels* create() { return createDialog<InsertJewels>(); }
    bool init() override;
    std::string typeName() const override { return "InsertJewels"; }

    // Opens the window on that decoration (not owned; forgotten when the window closes).
    virtual void startWithDec(DecorationObject* decoration);
    void closeDialog() override;
    virtual void updateListJewel();
    virtual void updateValue();
    // A jewel of the list (its stack id) goes into the first free socket.
    virtual void selectItem(int stackId);
    // A tap on socket i.
    virtual void selectSlot(int socket);
    virtual void upgradeJewel();
    virtual void accept(engine::Ref* sender, unsigned event);
    virtual void doAccept();
    virtual void startOpenSlotDialog();
    virtual void sendOpenSlot();
    virtual void close(engine::Ref* sender, unsigned event);
    // The server opened socket i of that decoration.
    virtual void socketOpened(const DecorationObject& decoration, int socket);
    // The server opened the decoration's next socket.
    virtual void openSlot(int decorationId) { jewel_sockets::onSocketOpened(decorationId, true); }

    bool isShowing() const { return decoration != nullptr; }
    DecorationObject* getDecoration() const { return decoration; }
    const jewel_sockets::Pending& getPending() const { return pending; }
    int getSelectedSocket() const { return selectedSocket; }
    std::string getInfoText() const;
    // The jewel cells shown, first to last: their stack ids and the counts they show.
    std::vector<std::pair<int, std::string>> shownJewels() const;
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    void drawSocket(int socket);
    void onSocketTap(engine::Ref* sender, unsigned event);

    CustomExt::UIWidget* root = nullptr;
    DecorationObject* decoration = nullptr;
    jewel_sockets::Pending pending = jewel_sockets::nonePending();
    int selectedSocket = -1;
};

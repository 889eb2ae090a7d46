#pragma once
// The troop donation dialog, open for one clan member's request.
#include "Game/Data/DataChat.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Node.h"

#include <string>

class DonateTroopGui : public engine::Node, public DialogInstance<DonateTroopGui> {
public:
    static DonateTroopGui* create() { return engine::create<DonateTroopGui>(); }
    std::string typeName() const override { return "DonateTroopGui"; }

    // The member whose request the dialog answers.
    void setUserId(int id) { userId = id; }
    int getUserId() const { return userId; }
    // Filled for a request line, then opened.
    virtual void updateGui(const DataChat& line) { userId = line.userId; }
    virtual void startDialog() {}
    // Open while it stands on the stage.
    bool isOpen() const { return getParent() != nullptr; }
    virtual void closeDialog() { removeFromParentAndCleanup(true); }
    // One unit of that troop given from the player's army (tapped on its tile); the request's
    // sending comes with the dialog's own screen.
    virtual void donateTroop(const std::string& code) { lastDonated = code; }
    const std::string& getLastDonated() const { return lastDonated; }

protected:
    int userId = 0;
    std::string lastDonated;
};

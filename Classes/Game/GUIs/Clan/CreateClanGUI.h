#pragma once
// The create-a-clan page of the tabbed window, also used to edit the player's own clan.
#include "Game/Data/ClanInfoStruct.h"
#include "engine/nodes/Node.h"

class CreateClanGUI : public engine::Node {
public:
    static CreateClanGUI* create();
    // Editing fills the page from the clan's record.
    virtual void setEditClan(bool edit, const ClanInfoStruct& clan) {
        editing = edit;
        editedClan = clan;
    }
    bool isEditing() const { return editing; }
    const ClanInfoStruct& getEditedClan() const { return editedClan; }
    std::string typeName() const override { return "CreateClanGUI"; }

protected:
    bool editing = false;
    ClanInfoStruct editedClan;
};

#pragma once
// The create-a-clan page of the tabbed window, also the leader's edit of the own clan: name,
// emblem, type, required trophies and description. Founding costs 40,000 gold (3003); an edit
// keeps the name and costs nothing (3014). Either holds only once the server says yes.
#include "Game/Data/ClanInfoStruct.h"
#include "engine/nodes/Control.h"
#include "engine/nodes/Layer.h"

namespace CustomExt {
class UIWidget;
}
namespace engine {
class EditBox;
}

class CreateClanGUI : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/create_clan.json";
    static constexpr int kEmblems = 28;
    static constexpr int kEmblemTag = 450;
    static CreateClanGUI* create();
    bool init() override;

    // Editing fills the page from the clan's record.
    virtual void setEditClan(bool edit, const ClanInfoStruct& clan);
    virtual void updateUIWithInfo(const ClanInfoStruct& info);
    virtual void setDescription(const std::string& text);
    // The description box starts or ends its editing: the label, not the box, shows the text.
    void editBoxEditingDidBegin();
    void editBoxReturn();

    void showAllAvatar(engine::Ref* sender, unsigned event);
    void chooseAvatar(engine::Ref* sender, unsigned event);
    void nextType(engine::Ref* sender, unsigned event);
    void previousType(engine::Ref* sender, unsigned event);
    void increaseTrophy(engine::Ref* sender, unsigned event);
    void decreaseTrophy(engine::Ref* sender, unsigned event);
    void createClan(engine::Ref* sender, unsigned event);
    // The gold paid: the creation goes to the server.
    void createClan();

    bool isEditing() const { return editing; }
    const ClanInfoStruct& getEditedClan() const { return editedClan; }
    engine::EditBox* getNameBox() const { return nameBox; }
    const std::string& getDescription() const { return description; }
    CustomExt::UIWidget* getRoot() const { return root; }
    engine::Node* getEmblemPicker() const { return picker; }
    std::string typeName() const override { return "CreateClanGUI"; }

protected:
    CustomExt::UIWidget* root = nullptr;
    engine::EditBox* nameBox = nullptr;
    engine::EditBox* descriptionBox = nullptr;
    engine::Node* picker = nullptr;
    std::string description;
    bool editing = false;
    ClanInfoStruct editedClan;
};

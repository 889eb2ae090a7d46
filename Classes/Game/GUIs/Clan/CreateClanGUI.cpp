/*
 * Edits one clan record, editedClan, and sends it either as a new clan or as a change to an
 * existing one. The buttons change a field of the record and then call updateUIWithInfo, which
 * redraws type, trophies and emblem from it. Name and description are kept apart while typing and
 * are copied into the record when the player accepts. setEditClan replaces the whole record after
 * init and switches createClan to the editing branch. Founding goes through a payment first, and
 * its callback sends the record.
 */
#include "Game/GUIs/Clan/CreateClanGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/ClanMgr.h"
#include "Game/Clan/ClanRules.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/Network/GALogSender.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/EditBox.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

void refuse(const char* title, const char* text) {
    // The dialog has to be started first: the close label is set on the current instance, which is
    // looked up afterwards.
    CustomDialog::startDialog(nullptr, title, text, false);
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setCloseLabel(localizedText("CLOSE"));
}

std::string emblemPicture(int avatar) {
    return "tarn_gui/NewProject/clan/medium_avatar/" + std::to_string(avatar) + ".png";
}

void closeWindow() {
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->remove();
}

} // namespace

CreateClanGUI* CreateClanGUI::create() {
    auto* page = new CreateClanGUI();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool CreateClanGUI::init() {
    if (!engine::Layer::init()) return false;
    // A new clan starts with the first emblem, open entry and its founder as the one member;
    // setEditClan overwrites all of this.
    editedClan.avatar = 1;
    editedClan.entryType = clan_rules::kTypeOpen;
    editedClan.memberCount = 1;
    root = clan_page::load(this, kLayoutFile, "CreateClanGUI");
    // A page without its layout still counts as created, so the other methods check root, picker
    // and the boxes before using them.
    if (!root) return true;
    clan_page::wire(root, "select_avatar", this, control_selector(CreateClanGUI::showAllAvatar));
    clan_page::wire(root, "next1", this, control_selector(CreateClanGUI::nextType));
    // The back buttons are optional in the layout and are wired when found.
    if (find(root, "previous1"))
        clan_page::wire(root, "previous1", this, control_selector(CreateClanGUI::previousType));
    clan_page::wire(root, "next2", this, control_selector(CreateClanGUI::increaseTrophy));
    if (find(root, "previous2"))
        clan_page::wire(root, "previous2", this, control_selector(CreateClanGUI::decreaseTrophy));
    clan_page::wire(root, "accept", this, control_selector(CreateClanGUI::createClan));

    // Builds a text box the size of its holder widget and places it there; without that widget it
    // is 300 by 40 on the root. A null result stays in the member, which is why the users of both
    // boxes check them.
    const auto box = [&](const char* holder, const char* name, float font, int length, const engine::Color3B& colour) {
        CustomExt::UIWidget* w = find(root, holder);
        engine::EditBox* b = engine::EditBox::create(w ? w->getSize() : engine::Size(300, 40));
        if (!b) return b;
        b->setName(name);
        b->setFont("Arial", font);
        b->setMaxLength(length);
        b->setReturnType(engine::EditBox::ReturnType::Done);
        b->setInputFlag(engine::EditBox::InputFlag::InitialCapsWord);
        b->setFontColor(colour);
        b->setTouchPriority(0);
        b->setAnchorPoint(engine::Vec2(0, 0));
        (w ? w->getRenderer() : root->getRenderer())->addChild(b);
        return b;
    };
    nameBox = box("bg_clan_name", "clan_name_box", 20, static_cast<int>(clan_rules::kMaxNameBytes),
                  engine::Color3B(0, 0, 0));
    descriptionBox = box("bg_clan_detail", "clan_detail_box", 12, static_cast<int>(clan_rules::kMaxDescriptionBytes),
                         engine::Color3B(255, 255, 255));

    // The emblem picker: four rows of seven.
    picker = engine::Layer::create();
    picker->setVisible(false);
    addChild(picker, 5);
    // An eighth of the page's width, cut to a whole number, is both the left margin and the column
    // step. At a width of 800 the step is 100 and the seven columns stand at x 100 to 700.
    const float w = static_cast<float>(static_cast<int>(getContentSize().width / 8));
    for (int i = 1; i <= kEmblems; ++i) {
        fr::Button* b = fr::Button::createWithPicture("", emblemPicture(i));
        // A missing picture leaves a gap in the grid, and the other emblems keep their places and
        // numbers.
        if (!b) continue;
        // The tag is the emblem's number, which chooseAvatar reads back as the avatar.
        b->setTag(i);
        b->setName("emblem_" + std::to_string(i));
        // Integer division gives the row: emblem 7 has (7 - 1) / 7 = 0 and stands at height 375,
        // emblem 8 has row 1, column 0 and height 275, and emblem 28 has row 3 and height 75, each
        // height times the screen's minimum scale.
        b->setPosition(
            engine::Vec2(w + static_cast<float>((i - 1) % 7) * w,
                         static_cast<float>(375 - 100 * ((i - 1) / 7)) * ScreenUtils::share()->getMinScale()));
        b->addTargetWithActionForControlEvents(this, control_selector(CreateClanGUI::chooseAvatar),
                                               engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        picker->addChild(b);
    }
    updateUIWithInfo(editedClan);
    const std::pair<const char*, const char*> captions[] = {
        {"clan_name", "CLAN_NAME"}, {"clan_name_limit", "CLAN_NAME_LIMIT"}, {"avatar", "AVATAR_CLAN"},
        {"detail", "DETAIL_CLAN"},  {"detail_limit", "CLAN_NAME_LIMIT"},    {"req1", "REQ1_CLAN"},
        {"req2", "REQ2_CLAN"}};
    // Captions whose label is not in the layout are skipped.
    for (const auto& [name, key] : captions)
        if (find(root, name)) setLabel(root, name, localizedText(key));
    return true;
}

void CreateClanGUI::updateUIWithInfo(const ClanInfoStruct& info) {
    if (!root) return;
    // An entry type with an empty key leaves the label's former text standing.
    if (const char* key = clan_page::typeKey(info.entryType); *key) setLabel(root, "label_req1", localizedText(key));
    setLabel(root, "label_req2", std::to_string(info.requiredTrophies));
    if (CustomExt::UIWidget* panel = find(root, "avatar_panel")) {
        engine::Node* node = panel->getRenderer();
        // The emblem drawn by the previous call is removed by its tag, or the pictures would pile
        // up on the panel.
        node->removeChildByTag(kEmblemTag, true);
        if (engine::Sprite* emblem = engine::Sprite::create(emblemPicture(info.avatar))) {
            const engine::Size size = node->getContentSize();
            const float w = emblem->getContentSize().width;
            // Fits the picture to the panel's width: a panel 100 wide and a picture 200 wide give
            // a scale of 0.5. The check on w prevents a division by zero, and a panel without
            // width keeps the picture's own size.
            if (w > 0 && size.width > 0) emblem->setScale(size.width / w);
            emblem->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            node->addChild(emblem, 1, kEmblemTag);
        }
    }
}

void CreateClanGUI::setDescription(const std::string& text) {
    description = text;
    setLabel(root, "label_detail", text);
}

void CreateClanGUI::editBoxEditingDidBegin() {
    // The box is empty between edits, so the stored description is put back for the player to
    // continue from.
    if (descriptionBox) descriptionBox->setText(description);
}

void CreateClanGUI::editBoxReturn() {
    if (!descriptionBox) return;
    // The text must be read before the box is cleared; from here on the description member and the
    // label hold it.
    setDescription(descriptionBox->getText());
    descriptionBox->setText("");
}

void CreateClanGUI::setEditClan(bool edit, const ClanInfoStruct& clan) {
    editing = edit;
    // The whole record is copied, so the fields this page does not show go back with the edit
    // unchanged.
    editedClan = clan;
    if (nameBox) {
        nameBox->setText(clan.name);
        nameBox->setFontColor(engine::Color3B(166, 166, 166));
        nameBox->setVisible(true);
    }
    setDescription(clan.description);
    updateUIWithInfo(editedClan);
    setLabel(root, "cost", localizedText("SAVE"));
}

void CreateClanGUI::showAllAvatar(engine::Ref*, unsigned) {
    // Layout and picker take turns: one is hidden while the other shows, and chooseAvatar swaps
    // them back.
    if (root) root->setVisible(false);
    if (picker) picker->setVisible(true);
}

void CreateClanGUI::chooseAvatar(engine::Ref* sender, unsigned) {
    if (root) root->setVisible(true);
    if (picker) picker->setVisible(false);
    // A sender that is not a node leaves the chosen emblem as it was.
    if (auto* b = dynamic_cast<engine::Node*>(sender)) editedClan.avatar = b->getTag();
    updateUIWithInfo(editedClan);
}

void CreateClanGUI::nextType(engine::Ref*, unsigned) {
    // The "confirmClan" feature switch is asked on every tap and passed on, so the rules can take
    // it into account when choosing the type.
    editedClan.entryType = clan_rules::nextType(editedClan.entryType, Utility::isOpenFeature("confirmClan"));
    updateUIWithInfo(editedClan);
}

void CreateClanGUI::previousType(engine::Ref*, unsigned) {
    editedClan.entryType = clan_rules::previousType(editedClan.entryType, Utility::isOpenFeature("confirmClan"));
    updateUIWithInfo(editedClan);
}

void CreateClanGUI::increaseTrophy(engine::Ref*, unsigned) {
    // The player's own trophies go to the rules with the current requirement, and the result
    // replaces it.
    editedClan.requiredTrophies = clan_rules::increaseTrophy(editedClan.requiredTrophies,
                                                             GameDataMgr::getInstance()->myInfo.trophies);
    updateUIWithInfo(editedClan);
}

void CreateClanGUI::decreaseTrophy(engine::Ref*, unsigned) {
    editedClan.requiredTrophies = clan_rules::decreaseTrophy(editedClan.requiredTrophies,
                                                             GameDataMgr::getInstance()->myInfo.trophies);
    updateUIWithInfo(editedClan);
}

void CreateClanGUI::createClan(engine::Ref*, unsigned) {
    // In edit mode the name stays the clan's.
    if (!editing && nameBox) editedClan.name = nameBox->getText();
    editedClan.description = description;
    // An invalid name or description returns early, so the window stays open with the input still
    // there to correct.
    if (!clan_rules::isValidClanName(editedClan.name)) {
        refuse("NOTIFY_TITLE_INPUT_NAME", "NOTIFY_CLAN_NAME");
        return;
    }
    if (!clan_rules::isValidDescription(editedClan.description)) {
        refuse("NOTIFY_TITLE_INPUT_DES", "NOTIFY_INPUT_DES");
        return;
    }
    GameDataMgr* data = GameDataMgr::getInstance();
    // Editing is tested first, since an editor already belongs to a clan and would be refused by
    // the next branch.
    if (editing) {
        ClanMgr::getInstance()->editClan(editedClan);
    } else if (data->myInfo.clan.id != 0) {
        refuse("NOTIFY_TITLE", "NOTIFY_CREATED_CLAN");
    } else {
        retain(); // the payment may outlive the page
        // The callback sends the creation and then gives up the reference taken above; release
        // comes last because it may destroy the page.
        CityMgr::getInstance()->useRes(clan_rules::kCreatePrice, 0, 0, engine::CallFunc::create([this] {
                                           createClan();
                                           release();
                                       }));
    }
    // Reached after an edit, after a started payment and also after the refusal of a player who
    // already has a clan.
    closeWindow();
}

// Runs from the payment's callback. The price sent and logged is the same constant that was
// charged.
void CreateClanGUI::createClan() {
    ClanMgr::getInstance()->createClan(editedClan, clan_rules::kCreatePrice);
    GALogSender::getInstance()->sendDesignEvent("RESOURCE", "RESOURCE_GOLD", "EVENT_RESOURCE_USE",
                                                "ACTION_UPGRADE_BUILDING:ACTION1_CLAN_CREATE", clan_rules::kCreatePrice,
                                                "AREA_TH_LEVEL_", 0, 0, 0);
}

/*
 * Trades medals for a missing decoration or for a random gift, and presents the decoration won in
 * a second window. init() picks the layout and wires the buttons, while startDialog() reads the
 * player's medals and decorations afresh and enables the two exchanges accordingly. Both exchanges
 * send a medal stack's id to the server and differ in the flag that goes with it. The random one
 * moves on to the gift dialog at once, whereas the decoration one leaves this dialog open until
 * receiveDEC() replaces it.
 */
#include "Game/GUIs/Event/ExchangeMedalGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/Tooltips.h"
#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"
#include "Game/GUIs/Items/ItemInfoDialog.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Game/Items/GiftLists.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/CityHudView.h"
#include "widgets/UIImageView.h"
#include "widgets/UIWidget.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

using namespace layout_widgets;

namespace {

constexpr int kExchangeTag = 1;
constexpr int kCloseTag = 2;
constexpr int kRandomTag = 3;

// The type does double duty: it is the item type counted in the inventory, and the tag of the
// panel's info button, from which showInfo() finds the code again.
struct Decoration {
    const char* code;
    int type;
};
// "DEC_10" only counts with the giant statue.
constexpr Decoration kDecorations[] = {{"DEC_7", 32}, {"DEC_8", 33}, {"DEC_9", 34}, {"DEC_10", 35}};
// Also the index of "DEC_10", so that entry has to stay last, right after the three that count in
// both layouts.
constexpr size_t kAlwaysCounted = 3;

// A decoration counts as owned whether it stands as a building or still lies in the inventory.
bool owned(const Decoration& d) {
    const GameDataMgr* data = GameDataMgr::getInstance();
    return data->getBuilding(std::string(d.code)) != nullptr || data->getNumOfItem(d.type) > 0;
}

// The possible gifts of a random exchange.
std::vector<DataInventoryItem> randomGifts() {
    // Without a loaded list the result is empty, and so is the tip's text.
    const rapidjson::Document* doc = EventConfig::roseEventItemList.get();
    return doc ? gift_lists::entriesOf(*doc, "type") : std::vector<DataInventoryItem>();
}

} // namespace

bool ExchangeMedalGUI::init() {
    if (!BasePopupDialog::init()) return false;
    // Remembered because startDialog() must count the same decorations as the layout chosen here
    // shows.
    giantStatue = Utility::isOpenFeature(kGiantStatue);
    root = loadLayout(giantStatue ? kLayoutFile : kOldLayoutFile);
    if (!root) return false;
    if (fr::Button* b = wireButton(root, "exchange_btn", kExchangeTag, control_selector(ExchangeMedalGUI::accept))) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    wireButton(root, "close", kCloseTag, control_selector(ExchangeMedalGUI::close));
    wireButton(root, "exchange_btn_1", kRandomTag, control_selector(ExchangeMedalGUI::receiveGift));
    for (const Decoration& d : kDecorations) {
        CustomExt::UIWidget* panel = find(root, d.code);
        if (!panel) continue;
        panel->setTouchEnabled(false);
        wireButton(panel, "info", d.type, control_selector(ExchangeMedalGUI::showInfo));
    }
    if (fr::Button* gift = hostedButton(root, "GIFT")) {
        gift->setTag(kGiftTag);
        // The tip shows only while the gift is held down. All three ways a touch can end are wired
        // to hide it, or it would stay on screen after a release outside the button.
        gift->addTargetWithActionForControlEvents(this, control_selector(ExchangeMedalGUI::showInfoItem),
                                                  engine::CONTROL_EVENT_TOUCH_DOWN);
        gift->addTargetWithActionForControlEvents(this, control_selector(ExchangeMedalGUI::hideInfoItem),
                                                  engine::CONTROL_EVENT_TOUCH_UP_INSIDE |
                                                      engine::CONTROL_EVENT_TOUCH_UP_OUTSIDE |
                                                      engine::CONTROL_EVENT_TOUCH_CANCEL);
    }
    if (find(root, "RECIEVE_RANDOM")) setLabel(root, "RECIEVE_RANDOM", localizedText("RECIEVE_RANDOM"));
    return true;
}

void ExchangeMedalGUI::onExit() {
    BasePopupDialog::onExit();
    dropInstance(this);
}

void ExchangeMedalGUI::startDialog() {
    const size_t counted = giantStatue ? std::size(kDecorations) : kAlwaysCounted;
    // Starts at three missing, adds one if the giant statue is in play and not owned, then takes
    // one off for each owned decoration among the first three. Owning "DEC_7" and "DEC_10" with
    // the statue in play gives 3 - 1 = 2.
    missing = static_cast<int>(kAlwaysCounted);
    if (giantStatue && !owned(kDecorations[kAlwaysCounted])) ++missing;
    for (size_t i = 0; i < counted; ++i) {
        const Decoration& d = kDecorations[i];
        CustomExt::UIWidget* panel = find(root, d.code);
        const bool has = owned(d);
        if (panel) setLabel(panel, "status", localizedText(has ? "ALREADY_HAVE" : "DONT_HAVE"));
        // The fourth decoration was settled before the loop, so it only gets its label here.
        if (has && i < kAlwaysCounted) --missing;
    }
    medals = GameDataMgr::getInstance()->getNumOfItem(DataInventoryItem::kMedal);
    const int cost = EventConfig::roseEventGoldStatueCost;
    const std::string count = std::to_string(medals) + "/" + std::to_string(cost);
    setLabel(root, "num_medal", count);
    setLabel(root, "num_medal_0", count);
    // The random gift needs just the medals. The decoration exchange also needs something left to
    // win, so it is disabled once missing reaches 0.
    if (fr::Button* b = hostedButton(root, "exchange_btn_1")) b->setEnabled(medals >= cost);
    if (fr::Button* b = hostedButton(root, "exchange_btn")) b->setEnabled(medals >= cost && missing > 0);
    BasePopupDialog::startDialog();
}

// Gives the id of the first medal stack that is not empty. 0 stands for none, and both exchanges
// then send nothing.
int ExchangeMedalGUI::medalItemId() {
    for (const DataInventoryItem& item : GameDataMgr::getInstance()->itemList)
        if (item.type == DataInventoryItem::kMedal && item.count > 0) return item.id;
    return 0;
}

void ExchangeMedalGUI::accept(engine::Ref*, unsigned) { accept(); }

void ExchangeMedalGUI::accept() {
    const int id = medalItemId();
    if (id == 0) return;
    ServerCommunication::getInstance()->sendExchangeMedal(id, true);
}

void ExchangeMedalGUI::receiveGift(engine::Ref*, unsigned) { receiveGift(); }

void ExchangeMedalGUI::receiveGift() {
    const int id = medalItemId();
    if (id == 0) return;
    ServerCommunication::getInstance()->sendExchangeMedal(id, false);
    // Collected into a local before remove(), and nothing after that call reads this dialog's
    // members.
    const std::vector<DataInventoryItem> gifts = randomGifts();
    remove();
    if (UpgradeTHGiftDialog* dialog = UpgradeTHGiftDialog::freeWindow()) dialog->startWithItem(gifts, false);
}

void ExchangeMedalGUI::receiveDEC(int type) {
    remove();
    // The instance is destroyed only if it is still this dialog. The type is a by-value parameter,
    // so it remains usable for the next window.
    if (getCurInstance() == this) destroyInstance();
    if (ReceivedDEC* window = ReceivedDEC::getInstance()) window->startDialog(type);
}

void ExchangeMedalGUI::showInfo(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) showInfo(node->getTag());
}

void ExchangeMedalGUI::showInfo(int tag) {
    for (const Decoration& d : kDecorations) {
        if (d.type != tag) continue;
        ShopGUI::showBuildingInfo(d.code);
        return;
    }
}

void ExchangeMedalGUI::showInfoItem(engine::Ref* sender, unsigned) {
    auto* control = dynamic_cast<engine::Node*>(sender);
    ItemInfoDialog* tip = ItemInfoDialog::getInstance();
    if (!control || !tip) return;
    std::string text;
    // One line per possible gift, its count first, such as "3 x " followed by the name.
    for (const DataInventoryItem& g : randomGifts()) text += std::to_string(g.count) + " x " + g.getName() + "\n";
    // Set twice on purpose: the first call fills the tip from the gift item, and the second keeps
    // the resulting title but replaces the text with the list.
    tip->setData(gift_lists::itemOf(kGiftTag, 1, 1));
    tip->setData(tip->getTitle(), text);
    tooltips::showBeside(tip, control);
}

void ExchangeMedalGUI::hideInfoItem(engine::Ref*, unsigned) {
    if (ItemInfoDialog* tip = ItemInfoDialog::getCurInstance()) tip->removeFromParentAndCleanup(false);
}

void ExchangeMedalGUI::close(engine::Ref*, unsigned) {
    remove();
    if (getCurInstance() == this) destroyInstance();
}

// ---- the decoration won ---------------------------------------------------------------------------

bool ReceivedDEC::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    if (fr::Button* ok = wireButton(root, "accept", kExchangeTag, control_selector(ReceivedDEC::accept))) {
        ok->setVisible(true);
        ok->setEnabled(true);
    }
    wireButton(root, "close", kCloseTag, control_selector(ReceivedDEC::close));
    return true;
}

void ReceivedDEC::onExit() {
    BasePopupDialog::onExit();
    dropInstance(this);
}

void ReceivedDEC::startDialog(int decorationType) {
    type = decorationType;
    // One key serves both the text and the picture: type 32 gives "ITEM_32_1" for the label and
    // "kho_do/ITEM_32_1.png" for the image, which is looked up as a sprite sheet frame and not as
    // a separate file.
    const std::string key = "ITEM_" + std::to_string(type) + "_1";
    setLabel(root, "type_dec_lb", localizedText(key));
    if (auto* picture = dynamic_cast<CustomExt::UIImageView*>(find(root, "type_dec_img")))
        picture->loadTexture("kho_do/" + key + ".png", CustomExt::UI_TEX_TYPE_PLIST);
    BasePopupDialog::startDialog();
}

void ReceivedDEC::accept(engine::Ref*, unsigned) {
    DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(type, 1);
    // The flight starts at the centre of the picture's button, converted to world coordinates
    // because the target lies outside this window. It has to be worked out before close(), which
    // takes the window down. Without that control the window just closes.
    if (CustomExt::UIWidget* from = find(root, "dec_btn")) {
        const engine::Size size = from->getContentSize();
        // The item is a local, so the pointer is valid only during this call.
        CityHudView::get().flyItemToRightPanel(
            &item, from->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    close(nullptr, 0);
}

void ReceivedDEC::close(engine::Ref*, unsigned) {
    remove();
    if (getCurInstance() == this) destroyInstance();
}

/*
 * Offers a rename at a price taken from the event configuration, and undoes it if the server
 * refuses. init works out the price and whether a rename is allowed; accept checks the name, takes
 * the G, queues what is being replaced and sends the new name without waiting. The popup closes at
 * once, so the queue of unanswered renames is static and onChangeNameAnswer works without a popup.
 * Answers are matched to renames by order alone, oldest first.
 */
#include "Game/GUIs/Setting/RenameGui.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/PlayerNameRule.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/nodes/EditBox.h"
#include "widgets/UIWidget.h"

#include <limits>

// Holds a reference taken in getInstance. It is given back once, either by onExit or by
// destroyInstance, and whichever runs first sets the pointer to null.
RenameGui* RenameGui::instance = nullptr;

namespace {
// Empties the queue when the game's state is reset, so an answer after that cannot be matched with
// a rename from before.
const engine::ResetStep resetPending("RenameGui::pending", [] { RenameGui::pending().clear(); });

GameDataMgr* data() { return GameDataMgr::getInstance(); }

void refreshTopLeft() {
    if (CityScreens* city = CityScreens::getCurInstance())
        if (CityGUITopLeft* panel = city->getCityGUITopLeft()) panel->updateUserInfo();
}
} // namespace

RenameGui* RenameGui::create() { return createDialog<RenameGui>(); }

// create hands over an object that this retain keeps alive until it is shown. If create fails,
// instance stays null and the next call tries again.
RenameGui* RenameGui::getInstance() {
    if (!instance) {
        instance = create();
        if (instance) {
            instance->retain();
            engine::InstanceRegistry::add(engine::InstanceRegistry::nameOf<RenameGui>(), &RenameGui::destroyInstance);
        }
    }
    return instance;
}

void RenameGui::destroyInstance() {
    if (!instance) return;
    RenameGui* dialog = instance;
    // Cleared before the removal: leaving the stage runs onExit, which would release the popup as
    // well if it still found itself in instance.
    instance = nullptr;
    dialog->removeFromParentAndCleanup(true);
    dialog->release();
}

RenameGui::~RenameGui() {
    if (instance == this) instance = nullptr;
}

// A static inside the function is built at its first use, so the queue exists whichever code asks
// for it first.
std::deque<RenameGui::Pending>& RenameGui::pending() {
    static std::deque<Pending> list;
    return list;
}

// Looks up the price for a player who has already renamed `count` times; `price` is written only
// on success. With prices 0, 100 and 200, counts 0 and 1 cost 0 and 100, and 2, 3 or more cost
// 200.
bool RenameGui::priceForCount(int count, int& price) {
    const rapidjson::Document* config = EventConfig::rawConfig.get();
    if (!config || !config->IsObject() || !config->HasMember(kCostKey)) {
        engine::log("RenameGui: no %s in the event configuration: no rename offered", kCostKey);
        return false;
    }
    const rapidjson::Value& table = (*config)[kCostKey];
    if (!table.IsArray() || table.Empty()) {
        engine::log("RenameGui: %s is not a list of prices: no rename offered", kCostKey);
        return false;
    }
    // A negative count is read as 0, and counts from 2 on share kLastPriceIndex. For a table with
    // the one price 50, count 1 gives index 1, which the next step pulls back to 0, so the price
    // is 50.
    rapidjson::SizeType index = count <= 1 ? static_cast<rapidjson::SizeType>(count < 0 ? 0 : count) : kLastPriceIndex;
    // A short table: its last price stands for the ones it lacks.
    if (index >= table.Size()) index = table.Size() - 1;
    const rapidjson::Value& entry = table[index];
    // A negative price is rejected along with non-integers, so the price that accept later spends
    // is zero or more.
    if (!entry.IsInt() || entry.GetInt() < 0) {
        engine::log("RenameGui: %s entry %u is not a price: no rename offered", kCostKey, static_cast<unsigned>(index));
        return false;
    }
    price = entry.GetInt();
    return true;
}

bool RenameGui::init() {
    if (!BasePopupDialog::init()) return false;
    setName("RenameGui");
    root = loadLayout(kLayoutFile);
    if (!root) return true; // opens empty; it still leaves the stage
    using layout_widgets::buttonOrPlainBox;
    acceptButton = buttonOrPlainBox(root, "button", "RenameGui");
    if (acceptButton) {
        acceptButton->setVisible(true);
        acceptButton->addTargetWithActionForControlEvents(this, control_selector(RenameGui::accept),
                                                          engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    if (fr::Button* closeButton = buttonOrPlainBox(root, "close", "RenameGui"))
        closeButton->addTargetWithActionForControlEvents(this, control_selector(RenameGui::close),
                                                         engine::CONTROL_EVENT_TOUCH_UP_INSIDE);

    const UserInfoStruct& me = data()->myInfo;
    // An unreadable price disables the accept button below and leaves its label empty, while the
    // popup still opens and can be closed.
    priceKnown = priceForCount(me.nameChangeCount, price);
    bool allowed = priceKnown;
    std::string left;
    // A configured limit below 1 means no limit: the label stays empty and the price alone
    // decides. With a limit of 3 and 2 renames made, 1 is shown as left; at 3 the button is
    // disabled.
    if (EventConfig::numChangeName >= 1) {
        allowed = allowed && me.nameChangeCount < EventConfig::numChangeName;
        left = localizedText("L_NUM_CHANGE_NAME");
        CStringUtils::replace(left, "%d", std::max(0, EventConfig::numChangeName - me.nameChangeCount));
    }
    layout_widgets::setLabel(root, "L_NUM_CHANGE_NAME", left);
    layout_widgets::setLabel(root, "accept_label", priceKnown ? Utility::standardNumber(price) : std::string());
    if (acceptButton) acceptButton->setEnabled(allowed);

    CustomExt::UIWidget* background = root->getChildByName("bgInput");
    // Without the "bgInput" widget the box takes a size of 300 x 44 and is added to the popup
    // itself further down, so a name can still be typed.
    const engine::Size size = background ? background->getSize() : engine::Size(300, 44);
    nameBox = engine::EditBox::create(size);
    nameBox->setName("name_box");
    nameBox->setReturnType(engine::EditBox::ReturnType::Done);
    nameBox->setInputFlag(engine::EditBox::InputFlag::InitialCapsWord);
    nameBox->setFont("Arial", kFontSize);
    nameBox->setFontColor(engine::Color3B(0, 0, 0));
    nameBox->setMaxLength(kMaxNameChars);
    nameBox->setTouchPriority(-1);
    nameBox->setText(me.name);
    if (background) {
        nameBox->setAnchorPoint(engine::Vec2(0, 0));
        background->addChild(nameBox);
    } else {
        addChild(nameBox);
    }
    return true;
}

void RenameGui::onExit() {
    BasePopupDialog::onExit();
    // The parent still holds the popup while it leaves, so letting go of ours is safe here.
    if (instance == this) {
        // The pointer goes first, so the next getInstance builds a new popup with the current
        // name, count and price.
        instance = nullptr;
        release();
    }
}

void RenameGui::showNameMessage(const std::string& textKey) {
    CustomDialog::startDialog(nullptr, "NOTIFY_TITLE_INPUT_NAME_USER", textKey, false);
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setCloseLabel(localizedText("CLOSE"));
}

void RenameGui::accept(engine::Ref*, unsigned) {
    // Leaving the stage releases the reference held by instance; this one keeps the popup alive to
    // the end of the handler.
    engine::RefPtr<RenameGui> keep(this);
    const std::string name = nameBox ? nameBox->getText() : std::string();
    // A null result means the name is fine; otherwise the result is the text key of the message to
    // show. Nothing has been paid or sent at this point.
    if (const char* problem = player_name::problemOf(name)) {
        showNameMessage(problem);
        return;
    }
    UserInfoStruct& me = data()->myInfo;
    // The offer is checked again at the tap, because the button's state dates from init and the
    // count or the limit may have changed since.
    if (!priceKnown || (EventConfig::numChangeName >= 1 && me.nameChangeCount >= EventConfig::numChangeName)) {
        engine::log("RenameGui: no rename on offer");
        return;
    }
    // If the G cannot be used the popup stays open, with nothing queued or sent.
    if (!CityMgr::getInstance()->useG(price)) return;
    // Queued before sending, while me still holds the old name and count; the answer needs this
    // entry to restore the name.
    pending().push_back({me.name, me.nameChangeCount});
    ServerCommunication::getInstance()->sendChangeName(name);
    refreshTopLeft();
    // Counted without waiting for the server, so a popup opened before the answer already shows
    // the next price. A refusal takes the step back.
    ++me.nameChangeCount;
    closeDialog();
}

void RenameGui::close(engine::Ref*, unsigned) {
    engine::RefPtr<RenameGui> keep(this);
    closeDialog();
}

// Takes the oldest entry off the queue, whatever the outcome, since one answer belongs to one
// rename. An accepted rename needs nothing more, as its effects are already in place.
void RenameGui::onChangeNameAnswer(int error) {
    if (pending().empty()) {
        engine::log("RenameGui: an answer to a rename that was not sent (%d)", error);
        return;
    }
    const Pending done = pending().front();
    pending().pop_front();
    if (error == 0) return;
    engine::log("RenameGui: rename refused with %d: the name stays %s", error, done.previousName.c_str());
    UserInfoStruct& me = data()->myInfo;
    // Lowered by one rather than set to the queued count, so later renames still waiting stay
    // counted. From 2, two renames make 4; refusing the first leaves 3, refusing both leaves 2. It
    // never goes below 0.
    me.nameChangeCount = std::max(0, me.nameChangeCount - 1);
    // Say A became B and then C, with both unanswered. If B is refused, C stays on show and its
    // entry now falls back to A; if C is refused too, A returns. Without the handover the player
    // would end up with the refused B.
    if (pending().empty())
        data()->setPlayerName(done.previousName);
    else
        pending().front().previousName = done.previousName; // a later rename stands until its answer
    refreshTopLeft();
    if (TextNotify* notify = TextNotify::getInstance())
        notify->popUpNotify(localizedText("NOTIFY_CHANGE_NAME_REFUSED"), engine::Color3B(255, 255, 255));
}

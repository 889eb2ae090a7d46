/*
 * Runs two tournament dialogs: a congratulation that hands over a uranium prize, and a form that
 * collects three contact fields. Both load their layout on the first start rather than in init.
 * The congratulation fills its texts from the rank, where -1 stands for a view of the champion
 * without a gift, and asks first when the prize would not fit in the storage. The form checks its
 * fields together and sends them through TopClanMgr only if all are good; otherwise it stays open
 * and marks the bad ones.
 */
#include "Game/GUIs/Tournament/TopClanDialogs.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/EditBox.h"
#include "widgets/UIImageView.h"
#include "widgets/UIWidget.h"

#include <cctype>

using namespace layout_widgets;

namespace {

// Place in clanList from which the congratulation takes the champion's name.
constexpr int kChampionIndex = 126;
constexpr int kMaxLength = 100;
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kRed(255, 0, 0);
// The order is that of the arguments of registerReceiveGift: name, phone, email. kGoodPlaceholders
// follows the same order.
constexpr const char* kFieldNames[TopClanRegisterReceiveGift::kFields] = {"bg_input_user_name", "bg_input_phone",
                                                                          "bg_input_email"};
// What a good field shows when it is empty again.
constexpr const char* kGoodPlaceholders[TopClanRegisterReceiveGift::kFields] = {"L_USER_NAME", "L_PHONE_SAMPLE",
                                                                                "TOUCH_TO_INPUT_MSG"};

std::string withNumber(const std::string& text, long long n) {
    std::string out = text;
    const size_t at = out.find("%d");
    if (at != std::string::npos) out.replace(at, 2, std::to_string(n));
    return out;
}

} // namespace

// ---- the congratulation ------------------------------------------------------------------------

void TopClanCongratulationDialog::startDialog(int mail, int r) {
    // Both values are stored before anything else because the choice of layout and initData read
    // the rank. Ranks from 4 up use the low layout; 1 to 3 and the champion view (-1) use the
    // other.
    mailId = mail;
    rank = r;
    if (!root) {
        root = loadLayout(rank > 3 ? kLayoutFileLow : kLayoutFile);
        if (!root) return;
        if (CustomExt::UIWidget* bg = find(root, "panel_bg")) bg->setScale(ScreenUtils::share()->getMinScale());
        wireButton(root, "btn_receive", 0, control_selector(TopClanCongratulationDialog::onButtonClick));
    }
    initData();
    BasePopupDialog::startDialog();
}

void TopClanCongratulationDialog::initData() {
    TopClanMgr* m = TopClanMgr::getInstance();
    std::string name;
    if (rank == -1) {
        // The name stays empty while the list is too short to hold a champion.
        if (static_cast<int>(m->clanList.size()) > kChampionIndex) name = m->clanList[kChampionIndex].name;
        setLabel(root, "L_RECEIVE", localizedText("CLOSE"));
    } else {
        name = GameDataMgr::getInstance()->myInfo.clan.name;
        setLabel(root, "L_RECEIVE", localizedText("L_RECEIVE"));
    }
    setLabel(root, "lb_congration_clan", localizedText("L_CLAN_CONGRATULATION") + Utility::toUpper(name));
    const bool top = rank == 1 || rank == -1;
    setLabel(root, "lb_message",
             withNumber(localizedText(top ? "L_CLAN_TOURNAMENT_CONGRATULATION_MESSAGE"
                                          : "L_CLAN_TOURNAMENT_CONGRATULATION_MESSAGE_2"),
                        messageNumberOf(rank)));
    const int p = prizeIndexOf(rank);
    // Kept in the field because the storage check and receiveGift use the same amount that is
    // shown here.
    uraniumPrize = m->getIndividualUraniumBonus(p);
    setLabel(root, "lb_individual_gift", Utility::standardNumber(uraniumPrize));
    setLabel(root, "lb_clan_gift", Utility::standardNumber(m->getClanUraniumBonus(p)));
    // The cup and the turning background are only for the first three prize indices, 0 to 2. Rank
    // 2 loads "main/ic_top_clan_2.png"; the champion view, rank -1, uses the picture of rank 1.
    setShown(root, "ic_cup", p <= 2);
    if (p <= 2) {
        if (auto* cup = dynamic_cast<CustomExt::UIImageView*>(find(root, "ic_cup")))
            cup->loadTexture("main/ic_top_clan_" + std::to_string(rank == -1 ? 1 : rank) + ".png");
        if (CustomExt::UIWidget* item = find(root, "bg_item")) {
            // A dialog started again would otherwise add a second rotation to the first and spin
            // faster. The angle is reset, and 45 degrees a second makes one turn in 8 seconds.
            item->stopAllActions();
            item->setRotation(0);
            item->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 45.f)));
        }
    }
}

void TopClanCongratulationDialog::onButtonClick(engine::Ref*, unsigned) {
    // The champion view has no gift, so its button only closes the dialog.
    if (rank == -1) {
        closeDialog();
        return;
    }
    GameDataMgr* data = GameDataMgr::getInstance();
    // A prize that fills the storage exactly still passes. With 900 held, a prize of 200 and a
    // capacity of 1000, the sum of 1100 leads to the question instead.
    if (data->getMoney("uranium") + uraniumPrize <= data->getMaxCapacity("uranium")) {
        receiveGift();
        return;
    }
    DialogsView& dialogs = DialogsView::get();
    // The callbacks hold a counted reference, so the congratulation stays alive until the box has
    // released them, even if it has left the stage by then.
    const engine::RefPtr<TopClanCongratulationDialog> self(this);
    // Accepting takes the gift despite the full storage; the claim itself is the same as without
    // the question.
    dialogs.startDialog(nullptr, engine::CallFunc::create([self] { self->receiveGift(); }), "NOTIFY_TITLE",
                        "L_CLAN_TOURNAMENT_OVER_LIMIT_STORAGE", false);
    dialogs.setAcceptLabel(localizedText("L_RECEIVE_NOW"));
    // Closing the box closes the congratulation too.
    dialogs.setCloseCallFunc(engine::CallFunc::create([self] { self->closeDialog(); }));
}

void TopClanCongratulationDialog::receiveGift() {
    // The uranium is the player's on the server's yes to the mail's gift.
    TopClanMgr::getInstance()->receivePrize(mailId, uraniumPrize);
    receiveUraniumEffect();
    closeDialog();
}

void TopClanCongratulationDialog::receiveUraniumEffect() {
    // The flying uranium is drawn by the city's panels; nothing here moves the purse.
}

// ---- the prize form ----------------------------------------------------------------------------

void TopClanRegisterReceiveGift::initGUI() {
    // A failed load leaves root null, so the next startDialog tries again.
    root = loadLayout(kLayoutFile);
    if (!root) return;
    wireButton(root, "btn_exit", 0, control_selector(TopClanRegisterReceiveGift::close));
    wireButton(root, "btn_later", 0, control_selector(TopClanRegisterReceiveGift::close));
    wireButton(root, "btn_resgiter", 0, control_selector(TopClanRegisterReceiveGift::onButtonClick));
    setLabel(root, "REGISTER", localizedText("REGISTER"));
    setLabel(root, "L_LATER", localizedText("L_LATER"));
    setLabel(root, "L_USER_NAME", "1." + localizedText("L_USER_NAME"));
    setLabel(root, "L_PHONE", "2." + localizedText("L_PHONE"));
    setLabel(root, "L_Address", "3." + localizedText("L_Address"));
    for (int i = 0; i < kFields; ++i) {
        CustomExt::UIWidget* place = find(root, kFieldNames[i]);
        // Where the layout lacks a field's place, the box gets a default size and goes under the
        // root, so each input still exists.
        const engine::Size size = place ? place->getSize() : engine::Size(300, 40);
        engine::EditBox* box = engine::EditBox::create(size);
        box->setReturnType(engine::EditBox::ReturnType::Done);
        box->setInputFlag(engine::EditBox::InputFlag::InitialCapsWord);
        box->setPlaceHolder(localizedText("TOUCH_TO_INPUT_MSG"));
        box->setFont("Arial", 16);
        box->setFontColor(kBlack);
        box->setMaxLength(kMaxLength);
        box->setTouchPriority(-1);
        box->setAnchorPoint(engine::Vec2(0, 0));
        box->setName(kFieldNames[i]);
        (place ? place->getRenderer() : root->getRenderer())->addChild(box);
        inputs[i] = box;
    }
}

void TopClanRegisterReceiveGift::startDialog() {
    // The form is built once; building it again would put a second set of edit boxes over the
    // first. Texts typed earlier therefore remain when the same dialog is reopened.
    if (!root) initGUI();
    BasePopupDialog::startDialog();
}

// The same rule serves all three fields: not empty, and accepted by the general name check. There
// is no separate format check for phone or email.
bool TopClanRegisterReceiveGift::isGood(const std::string& text) {
    return !text.empty() && Utility::checkNameValid(text);
}

void TopClanRegisterReceiveGift::onButtonClick(engine::Ref*, unsigned) {
    bool good[kFields];
    bool all = true;
    for (int i = 0; i < kFields; ++i) {
        // The loop does not stop at the first bad field, since the marking below needs a result
        // for each. A missing box counts as bad, so nothing is sent without all three.
        good[i] = inputs[i] && isGood(inputs[i]->getText());
        all = all && good[i];
    }
    if (all) {
        // The texts go only into the request: they are personal and never logged.
        TopClanMgr::getInstance()->registerReceiveGift(inputs[0]->getText(), inputs[1]->getText(),
                                                       inputs[2]->getText());
        closeDialog();
        return;
    }
    for (int i = 0; i < kFields; ++i) {
        if (!inputs[i]) continue;
        if (good[i]) {
            // Takes back the red that an earlier failed attempt may have left.
            inputs[i]->setFontColor(kBlack);
            inputs[i]->setPlaceHolder(localizedText(kGoodPlaceholders[i]));
        } else {
            // The text has to be cleared for the hint to be seen, as an edit box shows its
            // placeholder only while empty. The player enters this field anew; good fields keep
            // their text.
            inputs[i]->setText("");
            inputs[i]->setPlaceHolder(localizedText("L_NOT_FILL"));
            inputs[i]->setFontColor(kRed);
        }
    }
}

void TopClanRegisterReceiveGift::close(engine::Ref*, unsigned) { closeDialog(); }

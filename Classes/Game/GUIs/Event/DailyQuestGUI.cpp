/*
 * Draws the daily quest track from the player state's quest record and sends the player's taps on
 * to the server. The record's step says which quest is current, and fifteen means that the whole
 * track is done. updateData reads the record afresh and redraws buttons, chest pictures and the
 * tutorial arrow; openChest and doReset send a request and leave the step alone, so their effect
 * shows at a later updateData. Two flags carry state between calls: chestPending from a collected
 * chest to its answer or the next step, scrollToStep from an opening or a reset to the next
 * redraw.
 */
#include "Game/GUIs/Event/DailyQuestGUI.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/ChestInfo.h"
#include "Game/GUIs/Event/GoblinQuestInfo.h"
#include "Game/GUIs/Event/GoblinShop.h"
#include "Game/GUIs/Items/ReceiveItemGUI.h"
#include "Game/Items/GiftLists.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

using namespace layout_widgets;

namespace {

constexpr int kCloseTag = 100;
constexpr int kShopTag = 101;
constexpr int kResetTag = 102;
constexpr float kSmallScreenScale = 0.6f;
constexpr float kNumberScale = 0.8f;
constexpr float kShakeDegrees = 5.f;
constexpr float kShakeSeconds = 0.07f;
constexpr int kShakes = 3;
constexpr float kShakePause = 0.5f;
constexpr const char* kChestOpen = "map_daily_quest/chest_3.png";
constexpr const char* kChestClosed = "map_daily_quest/chest_0.png";
constexpr const char* kLastChestClosed = "map_daily_quest/chest_1.png";
constexpr const char* kLastChestOpen = "map_daily_quest/chest_4.png";

std::string questName(int i) { return "quest_" + std::to_string(i); }
std::string chestName(int i) { return "chest_" + std::to_string(i); }

// A quest that asks for 0 counts as finished at once, and progress beyond the number still counts.
bool finished(const DailyQuestData& q) { return q.progress >= q.number; }

// The gift arrays' entries are {"id", "level", "number"}; the left-out types are not shown.
bool shownGift(int type) { return type <= DailyQuestGUI::kLastGiftType && type != DailyQuestGUI::kLeftOutType; }

// Null for a value that is no array and for an index outside it. The pointer leads into the parsed
// document, so the caller has to keep that document alive while using it.
const rapidjson::Value* entry(const rapidjson::Value& array, int i) {
    if (!array.IsArray() || i < 0 || static_cast<rapidjson::SizeType>(i) >= array.Size()) return nullptr;
    return &array[static_cast<rapidjson::SizeType>(i)];
}

// Without an entry for the step the list is empty, and the callers then show the random part
// alone.
std::vector<DataInventoryItem> fixedGifts(int step) {
    const auto doc = JsonMgr::loadJsonFile("json/DailyGift.json");
    const rapidjson::Value* gifts = entry(*doc, step);
    return gifts ? gift_lists::entriesOf(*gifts, "id", shownGift) : std::vector<DataInventoryItem>();
}

// Runs for each chest at every update, so the former picture is taken off by its tag first;
// otherwise the sprites would pile up. An unknown frame gives an empty sprite that still bears the
// frame's name.
void showPicture(engine::Node* holder, const std::string& frame) {
    if (!holder) return;
    holder->removeChildByTag(DailyQuestGUI::kChestPictureTag, true);
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    if (!picture) picture = engine::Sprite::create();
    picture->setName(frame);
    const engine::Size size = holder->getContentSize();
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    holder->addChild(picture, 1, DailyQuestGUI::kChestPictureTag);
}

} // namespace

// Group and item index "json/ChestGift.json": group 2, item 3 is the fourth entry of the third
// group's "list". If either is out of range, the fixed gifts are returned alone and the miss is
// logged.
std::vector<DataInventoryItem> DailyQuestGUI::getGiftDailyQuest(int step, int group, int item) {
    std::vector<DataInventoryItem> gifts = fixedGifts(step);
    const auto doc = JsonMgr::loadJsonFile("json/ChestGift.json");
    const rapidjson::Value* g = entry(*doc, group);
    const rapidjson::Value* random = g && g->IsObject() && g->HasMember("list") ? entry((*g)["list"], item) : nullptr;
    if (!random) {
        engine::log("daily quest: no random gift %d of group %d", item, group);
        return gifts;
    }
    // The same two limits as in shownGift, so a random gift of a left-out type adds nothing to the
    // fixed ones.
    const int type = jsonIntMember(*random, "id");
    if (type != kLeftOutType && type <= kLastGiftType)
        gifts.push_back(gift_lists::itemOf(type, jsonIntMember(*random, "level"), jsonIntMember(*random, "number")));
    return gifts;
}

std::vector<DataInventoryItem> DailyQuestGUI::getGiftDailyQuestById(int step) {
    std::vector<DataInventoryItem> gifts = fixedGifts(step);
    DataInventoryItem placeholder;
    placeholder.type = kRandomGiftPlaceholder;
    placeholder.level = 1;
    placeholder.count = 0;
    gifts.push_back(placeholder);
    return gifts;
}

// With the track at step 5, chests 0 to 4 are open and 5 to 13 closed. Chest 14 has its own pair
// of pictures and opens when the step reaches 15.
std::string DailyQuestGUI::chestPicture(int i, int step) {
    if (i == kLastStep) return step < kSteps ? kLastChestClosed : kLastChestOpen;
    return i < step ? kChestOpen : kChestClosed;
}

bool DailyQuestGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kCloseTag, control_selector(DailyQuestGUI::close));
    wireButton(root, "shop", kShopTag, control_selector(DailyQuestGUI::showGoblinShop));
    wireButton(root, "reset", kResetTag, control_selector(DailyQuestGUI::resetQuest));
    // The index doubles as the button's tag, and openChest reads it back from there to learn which
    // chest was tapped. Names and tags count from 0, the titles shown from 1.
    for (int i = 0; i < kSteps; ++i) {
        wireButton(root, questName(i), i, control_selector(DailyQuestGUI::selectQuest));
        wireButton(root, chestName(i), i, control_selector(DailyQuestGUI::openChest));
        if (CustomExt::UIWidget* quest = find(root, questName(i)))
            if (CustomExt::UIWidget* num = find(quest, "num")) {
                setLabel(quest, "num", localizedText("DAILY_QUEST_TITLE") + " " + std::to_string(i + 1));
                num->setScale(kNumberScale);
            }
    }
    // The costs are listed by the number of resets already made. If "money" is missing the list
    // stays empty, and resetQuest then refuses every reset.
    const auto other = JsonMgr::loadJsonFile("json/DailyOther.json");
    maxTimes = jsonIntMember(*other, "maxTimes");
    if (other->IsObject() && other->HasMember("money") && (*other)["money"].IsArray())
        for (const auto& v : (*other)["money"].GetArray()) resetCosts.push_back(jsonInt(v));
    TutorialMgr::getInstance()->createArrow();
    return true;
}

void DailyQuestGUI::startDialog() {
    // Has to be set before updateData, which does the scrolling and clears the flag.
    scrollToStep = true;
    updateData();
    BasePopupDialog::startDialog();
}

void DailyQuestGUI::onExit() {
    BasePopupDialog::onExit();
    // Comes last because the instance may be gone afterwards; no member may be touched below it.
    if (MapMgr::scale <= kSmallScreenScale) dropInstance(this);
}

void DailyQuestGUI::scrollToQuest(int step) {
    auto* host = dynamic_cast<ORVOGUIObject*>(find(root, "scrollview"));
    auto* view = host ? dynamic_cast<ORVOGUIScollView*>(host->hostedNode) : nullptr;
    CustomExt::UIWidget* quest = find(root, questName(step));
    if (!view || !quest) return;
    const engine::Vec2 low = view->minContainerOffset();
    const engine::Vec2 high = view->maxContainerOffset();
    // The offset that puts the quest in the middle, held within the view's limits. For a view 800
    // wide with offsets from -1200 to 0, a quest at x 1000 gives 400 - 1000 = -600, while one at x
    // 100 gives 300 and is held at 0.
    const float x = std::max(low.x, std::min(high.x, view->getViewSize().width / 2 - quest->getPosition().x));
    view->setContentOffset(engine::Vec2(std::trunc(x), view->getContentOffset().y), false);
}

void DailyQuestGUI::updateData() {
    ++updates;
    if (!root) return;
    const DailyQuestData q = GameDataMgr::getInstance()->getDailyQuest();
    // Once the step has moved on, the collected chest is settled, and the next one may be
    // collected.
    if (chestPending && q.step != pendingStep) chestPending = false;
    if (fr::Button* reset = hostedButton(root, "reset")) reset->setEnabled(q.step > kLastStep);
    // The last of maxTimes is not a reset, as in resetQuest's check: with maxTimes 3 and no reset
    // yet, 2 are left.
    setLabel(root, "count_reset", localizedText("DAILY_QUEST_REMAIN") + std::to_string(maxTimes - q.resetCount - 1));
    for (int i = 0; i < kSteps; ++i) {
        fr::Button* quest = hostedButton(root, questName(i));
        fr::Button* chest = hostedButton(root, chestName(i));
        if (quest) quest->setEnabled(i == q.step && !finished(q));
        // Scrolls once per request, so later progress updates leave the player's own scrolling
        // alone. At step 15 no index matches, and the flag waits for an update after the track has
        // restarted.
        if (i == q.step && scrollToStep) {
            scrollToStep = false;
            scrollToQuest(i);
        }
        if (!chest) continue;
        showPicture(chest, chestPicture(i, q.step));
        // The chest may still be shaking from an earlier update. Without the stop a second endless
        // action would join the first, and without the zero rotation the chest would stay tilted.
        chest->stopAllActions();
        chest->setRotation(0);
        if (i != q.step) continue;
        if (!finished(q)) {
            if (quest) TutorialMgr::getInstance()->createArrowOnObj(quest, "");
            continue;
        }
        TutorialMgr::getInstance()->createArrowOnObj(chest, "");
        // Three swings of 5 degrees each way take 6 x 0.07 = 0.42 s; with the pause of 0.5 s a
        // round lasts 0.92 s and repeats until the next update stops it.
        std::vector<engine::FiniteTimeAction*> shake;
        for (int k = 0; k < kShakes; ++k) {
            shake.push_back(engine::RotateTo::create(kShakeSeconds, kShakeDegrees));
            shake.push_back(engine::RotateTo::create(kShakeSeconds, -kShakeDegrees));
        }
        shake.push_back(engine::DelayTime::create(kShakePause));
        chest->runAction(engine::RepeatForever::create(engine::Sequence::create(shake)));
    }
}

void DailyQuestGUI::selectQuest(engine::Ref*, unsigned) {
    if (GoblinQuestInfo* info = GoblinQuestInfo::getInstance())
        info->startDialog(GameDataMgr::getInstance()->getDailyQuest(), 0);
}

void DailyQuestGUI::openChest(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) openChest(node->getTag());
}

// The current chest is collected when its quest is finished; any other chest of the track, opened
// or still locked, shows its preview.
void DailyQuestGUI::openChest(int i) {
    const DailyQuestData q = GameDataMgr::getInstance()->getDailyQuest();
    if (i < 0 || i >= kSteps) return;
    if (i == q.step && finished(q)) {
        if (chestPending) return;
        // The step is noted with the flag so that updateData can tell an unchanged record from one
        // that has moved on.
        chestPending = true;
        pendingStep = q.step;
        GameDataMgr::getInstance()->notifyBadgeCleared("daily_quest");
        ServerCommunication::getInstance()->getRewardDailyQuest();
        // The gifts come from the record's own chest group and item, so the window opens without
        // waiting for the server's answer.
        if (ReceiveItemGUI* pop = ReceiveItemGUI::getinstance())
            pop->show(getGiftDailyQuest(q.step, q.chestGroup, q.chestItem));
        if (i == kLastStep) TutorialMgr::getInstance()->hideArrow();
        return;
    }
    if (ChestInfo* preview = ChestInfo::create())
        preview->startDialogWithItem(getGiftDailyQuestById(i),
                                     localizedText("DAILY_QUEST_TITLE") + " " + std::to_string(i + 1));
}

// Code 0 leaves the chest pending on purpose: until updateData sees the new step, the record still
// shows this chest as collectable.
void DailyQuestGUI::onChestAnswer(int code) {
    if (code != 0) chestPending = false;
}

void DailyQuestGUI::resetQuest(engine::Ref*, unsigned) { resetQuest(); }

void DailyQuestGUI::resetQuest() {
    const DailyQuestData q = GameDataMgr::getInstance()->getDailyQuest();
    // With maxTimes 3 the counts 0 and 1 pass, if both have a cost, and 2 is refused. The last
    // test also protects the cost lookup below.
    if (q.resetCount < 0 || q.resetCount >= maxTimes - 1 || q.resetCount >= static_cast<int>(resetCosts.size())) {
        DialogsView::get().popUpNotify(localizedText("CANNOT_RESET_QUEST"), engine::Color3B(255, 255, 255));
        return;
    }
    // The box has to be started before its accept button can be given the price; the reset itself
    // waits in the callback.
    CustomDialog::startDialog(nullptr, engine::CallFunc::create([this] { doReset(); }), "NOTIFY_TITLE",
                              "CONFIRM_RESET_QUEST", false);
    if (CustomDialog* box = CustomDialog::getCurInstance())
        box->setAcceptLabelG(resetCosts[static_cast<size_t>(q.resetCount)]);
}

void DailyQuestGUI::doReset() {
    // Read again because the record may have changed while the confirmation was open. The price is
    // taken from the current count, and nothing is sent unless useG accepts it.
    const DailyQuestData q = GameDataMgr::getInstance()->getDailyQuest();
    if (q.resetCount < 0 || q.resetCount >= static_cast<int>(resetCosts.size())) return;
    if (!CityMgr::getInstance()->useG(resetCosts[static_cast<size_t>(q.resetCount)])) return;
    ServerCommunication::getInstance()->sendResetQuest();
    scrollToStep = true;
}

void DailyQuestGUI::showGoblinShop(engine::Ref*, unsigned) {
    // No member is used after this, since onExit can let the window go at a small map scale.
    closeDialog();
    if (GoblinShop* shop = GoblinShop::getInstance()) shop->startDialog();
}

void DailyQuestGUI::close(engine::Ref*, unsigned) { closeDialog(); }

/*
 * Fills a recycled table with one row per achievement and keeps the totals around it in step with
 * the player's data. Entering the window, an accepted reward and a change of the achievements all
 * lead to updateData, which reloads the rows and then walks the same records to count stars and
 * ready rewards. A tap on a reward button travels through its tag, row index plus one, to
 * AchievementRewards. The meaning of finished (0 in progress, 1 reward ready, 2 all done) is
 * shared by the rows and the totals.
 */
#include "Game/GUIs/Event/AchievementGUI.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/AchievementRewards.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/TableRows.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

constexpr const char* kSlotPicture = "Achievement/slot2.png";
constexpr const char* kParam = "@param1";
constexpr const char* kBarrack = "BAR_1";
constexpr int kRewardReady = 1;
constexpr int kAllDone = 2;
// The rewards shown smaller once the experience needs three digits.
constexpr int kSmallRewardFrom = 101;
constexpr float kSmallRewardScale = 0.75f;
constexpr float kDetailScale = 0.9f;
constexpr int kLastRow = 15;

GameDataMgr* data() { return GameDataMgr::getInstance(); }

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // searched text cannot loop for ever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

void scaleWidget(CustomExt::UIWidget* scope, const char* name, float scale) {
    if (CustomExt::UIWidget* w = find(scope, name)) w->setScale(scale);
}

} // namespace

// ---- one row ----------------------------------------------------------------------------------

AchievementItem* AchievementItem::create(engine::Ref* target, engine::SEL_ControlHandler handler) {
    return table_rows::createCell<AchievementItem>(target, handler);
}

void AchievementItem::createSlot(engine::Ref* target, engine::SEL_ControlHandler handler) {
    row = table_rows::adoptRow(this, kLayoutFile, true, "AchievementItem");
    if (!row) return;
    setLabel(row, "reward_label", localizedText("REWARD_LABEL"));
    if (target) clan_page::wire(row, "reward_button", target, handler);
}

std::string AchievementItem::parameterText(const DataAchievement& record) {
    // A target other than 1 is itself the parameter. With a target of 1 the level is what counts:
    // for BAR_1 and level 3 the text is the one stored under ARM_3, for other buildings simply
    // "3".
    if (record.number != 1) return Utility::standardNumber(record.number);
    if (record.actionParam == kBarrack) return localizedText("ARM_" + std::to_string(record.requiredLevel));
    return std::to_string(record.requiredLevel);
}

void AchievementItem::setSlotWithData(int index, const DataAchievement& record) {
    if (!row) return;
    if (CustomExt::UIWidget* holder = find(row, "icon_bg")) {
        // Rows are reused, so the icon of the achievement shown before has to go first; kIconTag
        // finds it.
        holder->getRenderer()->removeChildByTag(kIconTag, true);
        const std::string file = "Achievement/icon/" + std::to_string(index + 1) + ".png";
        // The sprite frame is tried first, then a single file of the same name. Row 0 uses
        // Achievement/icon/1.png. If both fail the row stays without an icon.
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(file);
        if (!icon) icon = engine::Sprite::create(file);
        if (icon) {
            const engine::Size box = holder->getSize();
            const float border = static_cast<float>(index == kLastRow ? 2 * BORDER_SIZE : BORDER_SIZE);
            // Half the icon's height is added so that its lower edge, not its centre, lies at a
            // fixed level: a box 100 high and a border of 5 put that edge at 45, whatever the
            // icon's height.
            icon->setPosition(engine::Vec2(box.width / 2, icon->getContentSize().height / 2 + box.height / 2 - border));
            holder->getRenderer()->addChild(icon, 1, kIconTag);
        }
    }
    row->setName(std::to_string(index));
    // getReward reads this tag back as the achievement id, so it must be set on every fill of a
    // reused row.
    if (fr::Button* button = hostedButton(row, "reward_button")) button->setTag(index + 1);
    // The level in progress has no star yet: level 3 lights stars 1 and 2. Once all is done, all
    // five are lit.
    for (int k = 1; k <= AchievementGUI::kTiers; ++k)
        setShown(row, "star_" + std::to_string(k), k < record.level || record.finished == kAllDone);
    setLabel(row, "quest_title_label", record.title);
    setLabel(row, "quest_info_label", replaceAll(record.description, kParam, parameterText(record)));
    scaleWidget(row, "quest_info_label", kDetailScale);
    setLabel(row, "reward_exp_label", std::to_string(record.exp));
    setLabel(row, "reward_g_label", std::to_string(record.g));
    // An experience of 100 keeps full size, 101 shrinks both rewards to 0.75. The scale is set in
    // both cases because a reused row may still be small.
    const float rewardScale = record.exp >= kSmallRewardFrom ? kSmallRewardScale : 1.f;
    scaleWidget(row, "reward_exp_label", rewardScale);
    scaleWidget(row, "reward_g_label", rewardScale);
    // 0 shows the progress bar, 1 the reward button and 2 the finished mark; the reward panel
    // stays for 0 and 1.
    setShown(row, "finished", record.finished == kAllDone);
    setShown(row, "reward_panel", record.finished != kAllDone);
    setShown(row, "reward_button", record.finished == kRewardReady);
    setShown(row, "progressBar_bg", record.finished == 0);
    table_rows::setBar(row, "progressBar", table_rows::percentOf(record.progress, record.number));
    setLabel(row, "progress_label",
             Utility::standardNumber(record.progress) + "/" + Utility::standardNumber(record.number));
}

// ---- the window -------------------------------------------------------------------------------

AchievementGUI* AchievementGUI::create() {
    AchievementGUI* window = createDialog<AchievementGUI>();
    if (window) data()->updateAllAchievement();
    return window;
}

AchievementGUI::~AchievementGUI() {
    GameDataMgr::removeListener(this);
    if (table) {
        // The table calls this window as data source and delegate and may outlive it, so both
        // links are cut.
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool AchievementGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    clan_page::wire(root, "close", this, control_selector(AchievementGUI::close));
    setLabel(root, "title", localizedText("ACHIEVEMENT"));
    cellSize = table_rows::cellSize(kSlotPicture, AchievementItem::kLayoutFile, engine::Size(600, 100));
    CustomExt::UIWidget* bg = find(root, "bgImage");
    table = clan_page::tableAt(root, bg ? bg->getRenderer() : root->getRenderer(), this, this, engine::Size(600, 400));
    if (!table) return false;
    // Registered last, so a failed init leaves no listener behind.
    GameDataMgr::addListener(this);
    return true;
}

void AchievementGUI::onEnter() {
    BasePopupDialog::onEnter();
    updateData();
}

void AchievementGUI::showDialog() { startDialog(); }

void AchievementGUI::updateData() {
    table->reloadData();
    starTotal = 0;
    readyCount = 0;
    firstReady = -1;
    for (int j = 0; j < kRows; ++j) {
        const DataAchievement* a = data()->getDataAchievement(j);
        if (!a) continue;
        // Counted as the rows draw their stars: level 3 still in progress adds 2, level 5 with all
        // done adds 5.
        starTotal += a->finished == kAllDone ? a->level : a->level - 1;
        if (a->finished != kRewardReady) continue;
        // Only the first ready row moves the view; later ones are just counted.
        if (firstReady < 0) {
            firstReady = j;
            table->stopAllActions();
            // Brings row j to the top edge. With cells 100 high and a view of 400, row 0 gives 100
            // * (0 - 16) + 400 = -1200 and row 3 gives -900.
            table->setContentOffset(
                engine::Vec2(0, cellSize.height * static_cast<float>(j - kRows) + table->getViewSize().height), true);
        }
        ++readyCount;
    }
    if (CityScreens* city = CityScreens::getCurInstance())
        if (CityGUIRight* right = city->getCityGUIRight()) right->showAchievementNotify(readyCount);
    setLabel(root, "total_progress_label", std::to_string(starTotal) + "/" + std::to_string(kRows * kTiers));
}

void AchievementGUI::getReward(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button) AchievementRewards::getInstance()->collect(button->getTag());
}

void AchievementGUI::onGetReward(int) {
    // While the window is not on stage nothing is redrawn; onEnter refreshes it when it comes
    // back.
    if (isRunning()) updateData();
}

void AchievementGUI::onAchievementsChanged(int) { onGetReward(0); }

void AchievementGUI::close(engine::Ref*, unsigned) { closeDialog(); }

AchievementItem* AchievementGUI::rowAt(int index) const {
    if (index < 0 || index >= kRows) return nullptr;
    return dynamic_cast<AchievementItem*>(table->cellAtIndex(index));
}

engine::TableViewCell* AchievementGUI::tableCellAtIndex(engine::TableView* t, int idx) {
    auto* cell = dynamic_cast<AchievementItem*>(t->dequeueCell());
    if (!cell) {
        // The handler is wired once, when the row is built. Reused rows keep it and only get a new
        // tag.
        cell = AchievementItem::create(this, control_selector(AchievementGUI::getReward));
        if (!cell) return nullptr;
        engine::log("num slot achive: %d", ++rowsBuilt);
    }
    const DataAchievement* record = data()->getDataAchievement(idx);
    // Without a record the row is filled from a default one, so it cannot keep showing its former
    // achievement.
    cell->setSlotWithData(idx, record ? *record : DataAchievement());
    return cell;
}

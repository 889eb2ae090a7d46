/*
 * Shows the clan's skills as a table and lets the player spend uranium on them. ClanSkillGui fills
 * recycled ClanSkillItem rows from the level in the game data and the JSON record for that level.
 * A row's upgrade button carries the skill id as its tag, which upgradeSkill reads to open
 * UpgradeClanSkill. That dialog checks clan level and uranium, then hands the purchase to ClanMgr
 * or offers the shop. The new level reaches the table later, through runEffectUpgrade or
 * updateData.
 */
#include "Game/GUIs/Clan/ClanSkillGui.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/ClanMgr.h"
#include "Game/Clan/ClanSkills.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILabel.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

// The shop's entry that sells uranium.
constexpr int kUraniumShopEntry = 9;
// The red part of a row's buff: what the clan's level takes away.
constexpr const char* kLessLabel = "labelIndexLess";
// A skill without its picture in the pack still shows where its icon stands.
constexpr const char* kIconFallback = "tarn_gui/NewProject/img/icon_gray.png";
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRed(255, 0, 0);

GameDataMgr* data() { return GameDataMgr::getInstance(); }
long long uranium() { return data()->getMoney("uranium"); }
int clanLevel() { return data()->myInfo.clan.level; }
// The records are per skill and level, so a price or buff for the next level means asking for
// level + 1.
DataSKillClan skillAt(int skill, int level) { return JsonMgr::getInstance()->getDataSkillClan(skill, level); }

std::string withNumber(const char* key, int n) {
    return clan_skills::fillFormat(localizedText(key), std::to_string(n));
}

void showPrice(CustomExt::UIWidget* root, int price) {
    setLabel(root, "cost", Utility::standardNumber(price));
    // Only a real shortage is coloured: with 500 uranium a price of 500 stays white and 501 does
    // not. White is set explicitly because a recycled row may still have the other colour.
    if (CustomExt::UIWidget* cost = find(root, "cost"))
        cost->setColor(uranium() < price ? Utility::getColor(2) : kWhite);
}

// The skill's picture, centred in "avatarPanel" in place of the one before.
void showIcon(CustomExt::UIWidget* root, int skill) {
    CustomExt::UIWidget* holder = find(root, "avatarPanel");
    if (!holder) return;
    // Rows and the upgrade dialog are filled repeatedly, so without this removal the pictures
    // would pile up in the panel.
    holder->getRenderer()->removeChildByTag(ClanSkillItem::kIconTag, true);
    engine::Sprite* icon =
        engine::Sprite::createWithSpriteFrameName("god_clan/SKILL_" + std::to_string(skill) + ".png");
    if (!icon) icon = engine::Sprite::create(kIconFallback);
    if (!icon) return;
    const engine::Size size = holder->getSize();
    icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    holder->getRenderer()->addChild(icon, 1, ClanSkillItem::kIconTag);
}

} // namespace

// ---- one row ----------------------------------------------------------------------------------

ClanSkillItem* ClanSkillItem::create(engine::Ref* target, engine::SEL_ControlHandler handler) {
    return table_rows::createCell<ClanSkillItem>(target, handler);
}

void ClanSkillItem::createSlot(engine::Ref* target, engine::SEL_ControlHandler handler) {
    row = table_rows::adoptRow(this, kLayoutFile, false, "ClanSkillItem");
    if (!row) return;
    // The label for the lost part of the buff is made once per cell and found by name afterwards.
    // As a child of labelIndex it is placed relative to it, 18 units lower.
    if (CustomExt::UIWidget* index = find(row, "labelIndex")) {
        CustomExt::UILabel* less = CustomExt::UILabel::create();
        less->setName(kLessLabel);
        less->setFontSize(14);
        less->setColor(kRed);
        less->setPosition(engine::Vec2(0, -18));
        index->addChildWidget(less);
    }
    if (target) clan_page::wire(row, "buttonUpgrade", target, handler);
}

// Sets every part of the row that depends on the skill, including what is hidden, because the cell
// may have shown another skill before.
void ClanSkillItem::setSlotWithData(const DataSKillClan& record) {
    if (!row) return;
    const int id = record.skill;
    const int level = record.level;
    const int clan = clanLevel();
    const bool below = level < clan_skills::maxLevel(id);
    setShown(row, "buttonUpgrade", below);
    setShown(row, "L_NOTIFY_MAX_LV", !below);
    if (below) {
        // The tag is how upgradeSkill learns the skill, so it has to change with each refill.
        if (fr::Button* button = hostedButton(row, "buttonUpgrade")) button->setTag(id);
        // The price is that of the next level, so it is looked up only while one exists.
        showPrice(row, skillAt(id, level + 1).uranium);
    }
    setLabel(row, "labelName", localizedText("SKILL_" + std::to_string(id)));
    showIcon(row, id);
    setLabel(row, "labelStatus",
             level == 0 ? localizedText("NOT_LEARN") : localizedText("Level") + std::to_string(level));
    const bool over = clan_skills::overClanLevel(level, clan);
    setShown(row, "L_OVER_LIMIT_CLAN_LEVEL", over);
    const std::string unit = clan_skills::unitOf(record.typeBuff);
    setLabel(row, "labelIndex", clan_skills::valueText(record.buff, unit));
    setShown(row, kLessLabel, over);
    // The row shows the full buff and, below it, what the clan level holds back: a buff of 12
    // where the record at the clan's level gives 8 shows a deduction of 4.
    if (over) setLabel(row, kLessLabel, "-" + clan_skills::valueText(record.buff - skillAt(id, clan).buff, unit));
}

// Flashes the icon and then runs the given action, if there is one. Without an icon the action
// runs on the cell at once, so a caller's refresh is not lost.
void ClanSkillItem::runEffectUpgrade(engine::CallFunc* then) {
    CustomExt::UIWidget* holder = row ? find(row, "avatarPanel") : nullptr;
    engine::Node* icon = holder ? holder->getRenderer()->getChildByTag(kIconTag) : nullptr;
    if (!icon) {
        if (then) runAction(then);
        return;
    }
    // A flash still running is dropped together with its follow-up action; the new one brings its
    // own.
    icon->stopAllActions();
    engine::FiniteTimeAction* flash =
        engine::Repeat::create(engine::Sequence::create({engine::TintBy::create(0.25f, 0, -50, -150),
                                                         engine::TintBy::create(0.25f, 0, 50, 150)}),
                               2);
    if (then)
        icon->runAction(engine::Sequence::create({flash, then}));
    else
        icon->runAction(flash);
}

// ---- the window -------------------------------------------------------------------------------

ClanSkillGui* ClanSkillGui::create() {
    ClanSkillGui* window = createDialog<ClanSkillGui>();
    // The window's first opening counts for the achievements.
    if (window) data()->updateAllAchievement();
    return window;
}

ClanSkillGui::~ClanSkillGui() {
    // The table holds plain pointers to this window as source and delegate, and would call into a
    // destroyed object if it outlived it. It is null when init failed early.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool ClanSkillGui::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    clan_page::wire(root, "close", this, control_selector(ClanSkillGui::close));
    clan_page::wire(root, "btn_add_uranium", this, control_selector(ClanSkillGui::buyUranium));
    cellSize = engine::Size(600, 90);
    // The row layout is read here just for the size of its slot; the 600 by 90 default stands when
    // the layout or the slot is missing. The border is added in either case.
    if (CustomExt::UIWidget* item = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(ClanSkillItem::kLayoutFile))
        if (CustomExt::UIWidget* slot = item->getChildByName("slot_0")) cellSize = slot->getSize();
    cellSize.height += BORDER_SIZE;
    CustomExt::UIWidget* bg = find(root, "bgImage");
    table = clan_page::tableAt(root, bg ? bg->getRenderer() : root->getRenderer(), this, this, engine::Size(600, 360));
    // Without a table the window is not created, which is why the other methods use it unchecked.
    return table != nullptr;
}

void ClanSkillGui::showDialog() {
    setLabel(root, "labelUranium", Utility::standardNumber(uranium()));
    table->reloadData();
    startDialog();
}

void ClanSkillGui::updateData() {
    setLabel(root, "labelUranium", Utility::standardNumber(uranium()));
    // A reload moves the list back to its start, so the player's scroll position is put back
    // afterwards. The number of rows is fixed, so the old offset still fits.
    const engine::Vec2 offset = table->getContentOffset();
    table->reloadData();
    table->setContentOffset(offset);
}

// Null for an index outside the skills and also for a valid row that has no cell on display.
ClanSkillItem* ClanSkillGui::rowAt(int row) const {
    if (row < 0 || row >= clan_skills::kSkillCount) return nullptr;
    return dynamic_cast<ClanSkillItem*>(table->cellAtIndex(row));
}

void ClanSkillGui::runEffectUpgrade(int row) {
    // The refresh runs after the flash, so the row keeps its old level and price until the flash
    // ends.
    engine::CallFunc* refresh = engine::CallFunc::create(this, callfunc_selector(ClanSkillGui::updateData));
    if (ClanSkillItem* item = rowAt(row)) {
        item->runEffectUpgrade(refresh);
        return;
    }
    // A row out of sight has nothing to flash; its new level still shows.
    updateData();
}

void ClanSkillGui::close(engine::Ref*, unsigned) { closeDialog(); }

void ClanSkillGui::buyUranium(engine::Ref*, unsigned) {
    engine::log("ClanSkillGui: the uranium purchase window is not built yet");
}

void ClanSkillGui::upgradeSkill(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int skill = button->getTag();
    if (!Utility::isOpenFeature(clan_skills::kFeature)) {
        CustomDialog::startDialog(nullptr, "thongbao", "COMING_SOON", false);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setCloseLabel(localizedText("CLOSE"));
        return;
    }
    // The level is read at the press, not taken from what the row displayed.
    if (UpgradeClanSkill* upgrade = UpgradeClanSkill::getInstance())
        upgrade->showUpgradeGui(skill, data()->getClanSkillLevel(skill));
}

int ClanSkillGui::numberOfCellsInTableView(engine::TableView*) { return clan_skills::kSkillCount; }

engine::TableViewCell* ClanSkillGui::tableCellAtIndex(engine::TableView* t, int idx) {
    auto* cell = dynamic_cast<ClanSkillItem*>(t->dequeueCell());
    if (!cell) cell = ClanSkillItem::create(this, control_selector(ClanSkillGui::upgradeSkill));
    if (!cell) return nullptr;
    // Rows count from 0 and skills from 1: row 0 shows skill 1.
    const int skill = idx + 1;
    cell->setSlotWithData(skillAt(skill, data()->getClanSkillLevel(skill)));
    cell->setName("skill_row_" + std::to_string(idx));
    return cell;
}

// ---- the upgrade dialog -----------------------------------------------------------------------

bool UpgradeClanSkill::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    clan_page::wire(root, "close", this, control_selector(UpgradeClanSkill::onClose));
    clan_page::wire(root, "buttonOK", this, control_selector(UpgradeClanSkill::onButtonClick));
    return true;
}

// Compares the current level with the next and opens the dialog. Skill, level and price are kept
// in fields because onButtonClick acts on them later.
void UpgradeClanSkill::showUpgradeGui(int skillId, int current) {
    skill = skillId;
    level = current;
    const DataSKillClan now = skillAt(skill, level);
    const DataSKillClan next = skillAt(skill, level + 1);
    setLabel(root, "labelName", localizedText("SKILL_" + std::to_string(skill)));
    setLabel(root, "labelTitle", withNumber("UPGRADE_TO_LEVEL", level + 1));
    showIcon(root, skill);
    const std::string unit = clan_skills::unitOf(next.typeBuff);
    setLabel(root, "labelIndex",
             clan_skills::valueText(now.buff, unit) + " -> " + clan_skills::valueText(next.buff, unit));
    price = next.uranium;
    showPrice(root, price);
    const bool allowed = clan_skills::canUpgrade(level, clanLevel());
    // Set both ways, since the same dialog may have been opened before for a skill with the
    // opposite result.
    if (fr::Button* ok = hostedButton(root, "buttonOK")) ok->setEnabled(allowed);
    setShown(root, "labelRequire", !allowed);
    if (!allowed) setLabel(root, "labelRequire", withNumber("REQUIRE_CLAN_SKILL_LEVEL", level + 1));
    startDialog();
}

void UpgradeClanSkill::onButtonClick(engine::Ref*, unsigned) {
    // The clan level is read again here, as it may have changed while the dialog was up.
    if (!clan_skills::canUpgrade(level, clanLevel())) return;
    // Exactly the price is enough, matching the colour rule in showPrice.
    if (uranium() >= price) {
        ClanMgr::getInstance()->upgradeSkill(skill, price);
        closeDialog();
        return;
    }
    // Too little uranium leaves the upgrade dialog open and asks first; the shop opens only from
    // the callback.
    CustomDialog::startDialog(nullptr, engine::CallFunc::create([this] { showUraniumShop(); }),
                              "NOTIFY_TITLE_NEED_URANIUM", "NOTIFY_NEED_MORE_URANIUM", true);
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("TITLE_SHOP"));
}

void UpgradeClanSkill::onClose(engine::Ref*, unsigned) { closeDialog(); }

void UpgradeClanSkill::showUraniumShop() {
    // The skill window, the building selection and other popups are cleared before the shop is set
    // up and shown; its uranium entry is opened last, on the shop already on display.
    if (ClanSkillGui* window = ClanSkillGui::getCurInstance()) window->closeDialog();
    if (CityMap* map = MapMgr::getInstance()->getCityMap()) map->deselectBuilding();
    CityMgr* city = CityMgr::getInstance();
    city->hideAllPopup(nullptr);
    city->initShop();
    city->showShop(true);
    CityScreens::getInstance()->showShopBuyRes(kUraniumShopEntry);
}

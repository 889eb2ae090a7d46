/*
 * Shows up to four recent attacks in a popup with a city tab and an island tab. The two lists
 * arrive through separate setters in either order; openWhenBothHeld waits for the pair, fills the
 * first tab that has entries and only then opens the dialog. Both tabs share one row panel, so
 * switching rebuilds the rows through loadRows.
 */
#include "Game/GUIs/Report/BeenAttackedGui.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/GUIs/Common/ShownName.h"
#include "Game/GUIs/Report/ReportWidgets.h"
#include "engine/base/Log.h"
#include "widgets/UILayer.h"

namespace {
using namespace report_widgets;
// A row's height when its layout is missing.
constexpr float kFallbackRowHeight = 80.f;
} // namespace

// ---- one row -------------------------------------------------------------------------------

bool BeenAttackedItem::init() {
    // A row whose layout cannot be read still counts as created; getHeight then supplies a fixed
    // height so that the rows below it keep their places.
    if (!engine::Layer::init()) return false;
    initGUI();
    return true;
}

void BeenAttackedItem::initGUI() {
    // root marks the layout as built, so a second call does not add it twice.
    if (root) return;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) {
        engine::log("BeenAttackedItem: %s cannot be read", kLayoutFile);
        return;
    }
    CustomExt::UILayer* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    setContentSize(root->getSize());
}

float BeenAttackedItem::getHeight() const {
    return root && root->getSize().height > 0 ? root->getSize().height : kFallbackRowHeight;
}

void BeenAttackedItem::setInfo(int level, const std::string& name, long time) {
    setLabel(root, "labelName", shown_name::shortened(name));
    setLabel(root, "labelTime",
             Utility::timeToShortString(secondsAgo(Utility::getCurTime(), time)) + " " + localizedText("AGO"));
    // A level below 1 means there is none to show, so the level picture is hidden instead of
    // printing a number.
    if (level >= 1)
        setLabel(root, "labelLevel", std::to_string(level));
    else
        setShown(root, "image_Exp_0", false);
}

// ---- the popup -----------------------------------------------------------------------------

bool BeenAttackedGui::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return true; // opens empty; the close tap still works through the popup
    setLabel(root, "textbutton", localizedText("CLOSE"));
    setLabel(root, "reportCity_label", localizedText("REPORT_CITY"));
    setLabel(root, "reportIsland_label", localizedText("REPORT_ISLAND"));
    for (auto [name, tag] : {std::pair<const char*, int>{"button_ok", kCloseTag},
                             {"reportCity", kCityTag},
                             {"reportIsland", kIslandTag}}) {
        // All three buttons share one handler and are told apart by tag alone, so the tags must
        // stay distinct and differ from 0, which onButtonClick uses for a sender that is not a
        // node.
        if (fr::Button* b = buttonOrPlainBox(root, name, "BeenAttackedGui")) {
            b->setTag(tag);
            b->setName(name);
            b->addTargetWithActionForControlEvents(this, control_selector(BeenAttackedGui::onButtonClick),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
    }
    panelItem = find(root, "panelItem");
    return true;
}

void BeenAttackedGui::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    switch (node ? node->getTag() : 0) {
    case kCloseTag: close(); break;
    case kCityTag: reportCity(); break;
    case kIslandTag: reportIsland(); break;
    default: break;
    }
}

void BeenAttackedGui::setListLogAttacked(const std::vector<LogBattleData>* list) {
    // A new pair starts: the one held (shown or not) is let go.
    if (cityList && islandList) cityList.reset(), islandList.reset();
    // A null list is stored as an empty one and still counts as arrived; otherwise the popup would
    // go on waiting for it. The optional tells "not yet received" from "received, but empty".
    cityList = list ? *list : std::vector<LogBattleData>();
    openWhenBothHeld();
}

void BeenAttackedGui::setListLogIsland(const std::vector<LogBattleData>* list) {
    // With both lists held, the new one belongs to the next pair, so the old city list goes too.
    // Calls in the order city, island, island therefore open at most once, and the last list waits
    // for a new city list.
    if (cityList && islandList) cityList.reset(), islandList.reset();
    islandList = list ? *list : std::vector<LogBattleData>();
    openWhenBothHeld();
}

void BeenAttackedGui::openWhenBothHeld() {
    if (!cityList || !islandList) return;
    // The city has priority when both lists have entries. Two empty lists open nothing, but they
    // stay held until the next setter call drops them.
    if (!cityList->empty())
        reportCity();
    else if (!islandList->empty())
        reportIsland();
    else
        return;
    opened = true;
    startDialog();
}

void BeenAttackedGui::close() {
    opened = false;
    closeDialog();
}

// Sets both tab pictures each time, so exactly one tab looks selected whichever was shown before,
// then fills the shared panel from the city list.
void BeenAttackedGui::reportCity() {
    cityTabShown = true;
    islandTabPicture = kTabPicture;
    cityTabPicture = kSelectedTabPicture;
    setPicture(root, "reportIsland", islandTabPicture);
    setPicture(root, "reportCity", cityTabPicture);
    loadInfoAttacked();
}

void BeenAttackedGui::reportIsland() {
    cityTabShown = false;
    islandTabPicture = kSelectedTabPicture;
    cityTabPicture = kTabPicture;
    setPicture(root, "reportIsland", islandTabPicture);
    setPicture(root, "reportCity", cityTabPicture);
    loadInfoAttackedIsland();
}

void BeenAttackedGui::removeAllItem() {
    // The items are plain pointers to child nodes, so the vector must be cleared along with the
    // removal or it would hold dangling pointers.
    for (BeenAttackedItem* item : items) item->removeFromParentAndCleanup(true);
    items.clear();
}

void BeenAttackedGui::loadRows(const std::vector<LogBattleData>& list, bool city) {
    removeAllItem();
    engine::Node* parent = panelItem ? panelItem->getRenderer() : static_cast<engine::Node*>(this);
    // Rows are stacked downwards from the panel's top edge. With a panel 320 high and rows of 80,
    // the rows sit at 240, 160, 80 and 0.
    const float top = panelItem ? panelItem->getSize().height : 0.f;
    long long sum = 0;
    for (size_t i = 0; i < list.size() && i < kMaxRows; ++i) {
        const LogBattleData& entry = list[i];
        BeenAttackedItem* item = BeenAttackedItem::create();
        if (!item) continue;
        item->setInfo(entry.opponentLevel, entry.opponentName,
                      static_cast<long>(city ? entry.battleTime : entry.firstTime));
        item->setPosition(engine::Vec2(0, top - item->getHeight() * static_cast<float>(i + 1)));
        parent->addChild(item);
        items.push_back(item);
        // Only the rows shown are added up, so the total covers at most kMaxRows entries and not
        // the whole list.
        sum += entry.trophies;
    }
    std::string text = std::to_string(sum);
    // The sign is added only to a positive sum: 12 reads "+12" for the city and "-12" for the
    // island. Zero stays "0", and a negative sum keeps its own minus.
    if (sum >= 1) text = (city ? "+" : "-") + text;
    setLabel(root, "labelTrophy", text);
    setShown(root, "imageTrophy", city);
    setShown(root, "uranium", !city);
}

void BeenAttackedGui::loadInfoAttacked() { loadRows(cityList ? *cityList : std::vector<LogBattleData>(), true); }

void BeenAttackedGui::loadInfoAttackedIsland() {
    loadRows(islandList ? *islandList : std::vector<LogBattleData>(), false);
}

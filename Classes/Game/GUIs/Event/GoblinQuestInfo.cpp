/*
 * Shows a daily quest as one line of text with a price, and lets the player pay to have it
 * finished at once. Opening copies the quest into the window; the quick finish works on that copy
 * and reads the price again by the quest's step. Payment has to succeed before the server is told
 * and the local progress is raised.
 */
#include "Game/GUIs/Event/GoblinQuestInfo.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/EventsView.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {
constexpr int kCloseTag = 1;
constexpr int kQuickFinishTag = 2;
} // namespace

GoblinQuestInfo* GoblinQuestInfo::create() { return createDialog<GoblinQuestInfo>(); }

bool GoblinQuestInfo::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kCloseTag, control_selector(GoblinQuestInfo::close));
    wireButton(root, "quick_finish", kQuickFinishTag, control_selector(GoblinQuestInfo::quickFinish));
    setLabel(root, "title", localizedText("L_QUEST"));
    return true;
}

int GoblinQuestInfo::getDataDailyQuestCost(int step) {
    const auto doc = JsonMgr::loadJsonFile("json/DailyConfig.json");
    if (!doc->IsObject() || !doc->HasMember("money") || !(*doc)["money"].IsArray()) return -1;
    const auto& money = (*doc)["money"];
    // A step of 3 needs at least four prices in the list; otherwise the -1 stops the quick finish,
    // while the window's label shows it as 0.
    if (step < 0 || static_cast<rapidjson::SizeType>(step) >= money.Size()) return -1;
    return jsonInt(money[static_cast<rapidjson::SizeType>(step)]);
}

std::string GoblinQuestInfo::getInfoQuest(const DailyQuestData& q) {
    const size_t cut = q.params.find('_');
    std::string action = q.params.substr(0, cut);
    // The first underscore alone splits the text: "TRAIN_ARM_1" gives "TRAIN" and "ARM_1". Without
    // one the whole text is the action.
    std::string object = cut == std::string::npos ? "" : q.params.substr(cut + 1);
    if (object.empty() && (action == "DONATE" || action == "TRAIN")) object = "ANY_TROOP";
    // "DIE" keeps its own wording for traps; with another object type it reads as "DESTROY".
    if (action == "DIE" && Utility::getObjectType(object) != "TRAP") action = "DESTROY";
    return localizedText(action) + " " + Utility::standardNumber(q.progress) + "/" + Utility::standardNumber(q.number) +
           " " + localizedText(object);
}

void GoblinQuestInfo::startDialog(const DailyQuestData& q, int) {
    quest = q;
    setLabel(root, "info_quest", getInfoQuest(quest));
    const int cost = getDataDailyQuestCost(quest.step);
    setLabel(root, "cost", Utility::standardNumber(cost < 0 ? 0 : cost));
    startDialog();
}

void GoblinQuestInfo::quickFinish(engine::Ref*, unsigned) { quickFinish(); }

void GoblinQuestInfo::quickFinish() {
    const int cost = getDataDailyQuestCost(quest.step);
    // Stops before G is spent when the step has no price or the target is already reached.
    if (cost < 0 || quest.progress >= quest.number) return;
    if (!CityMgr::getInstance()->useG(cost)) return;
    ServerCommunication::getInstance()->sendQuickFinishDailyQuest();
    // Passes the part still missing, not the target: at 3 of 10 that is 7.
    GameDataMgr::getInstance()->updateDailyQuest(quest.number - quest.progress);
    quest.progress = quest.number;
    EventsView::get().updateDailyQuest();
    closeDialog();
}

void GoblinQuestInfo::close(engine::Ref*, unsigned) { closeDialog(); }

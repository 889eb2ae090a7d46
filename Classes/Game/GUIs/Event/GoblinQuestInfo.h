#pragma once
// Today's daily quest in words ("TRAIN 3/10 ANY_TROOP"), with its quick finish for G. Made anew
// on every opening.
#include "Game/Data/DailyQuestData.h"
#include "Game/GUIs/Common/BasePopupDialog.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

class GoblinQuestInfo : public BasePopupDialog {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/info_goblin.json";

    static GoblinQuestInfo* create();
    static GoblinQuestInfo* getInstance() { return create(); }
    bool init() override;
    std::string typeName() const override { return "GoblinQuestInfo"; }

    void startDialog() override { BasePopupDialog::startDialog(); }
    virtual void startDialog(const DailyQuestData& quest, int);
    void quickFinish(engine::Ref* sender, unsigned event);
    virtual void quickFinish();
    void close(engine::Ref* sender, unsigned event);

    // The G price of finishing the quest of that step at once; -1 without one.
    static int getDataDailyQuestCost(int step);
    // The quest's text: the action, progress/target, the object.
    static std::string getInfoQuest(const DailyQuestData& quest);

    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    DailyQuestData quest;
};

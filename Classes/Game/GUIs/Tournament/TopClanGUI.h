#pragma once
// The tournament window: the round tabs with their dates, groups A to H and the final group, the
// phase countdown, the roster, bet history, battlefield and tutorial buttons, and in its middle
// the bracket view of one group (GroupRoundGUI). All it shows is the tournament manager's.
#include "Game/Clan/TournamentBracket.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Layer.h"

#include <vector>

namespace fr {
class Button;
}

// One group of the bracket: 15 slots from the group's eight clans (or the eight quarter-finalists)
// down to the winner. A tap on a slot opens the tool pop-up, a press held 0.25 s the info pop-up.
class GroupRoundGUI : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/TopClanGroupRound.json";
    static constexpr int kAvatarTag = 77;
    static constexpr int kHighlightTag = 78;
    static GroupRoundGUI* create();
    bool init() override;
    void update(float dt) override;

    void updateData(int group);
    void updateData() { updateData(group); }
    int getGroup() const { return group; }
    const std::vector<tournament_bracket::Slot>& getSlots() const { return slots; }
    int getStarMarkers() const { return starMarkers; }
    CustomExt::UIWidget* getRoot() const { return root; }
    fr::Button* slotButton(int local) const;
    // The slot's widget name ("_1_1" ... "_4").
    static std::string suffixOf(int local);

    // A slot button's touch events: 1 press, 32 release inside, 64 release outside, 128 cancel.
    void onSlotTouch(engine::Ref* sender, unsigned event);
    bool isPressPending() const { return pressPending; }

private:
    void drawStars();
    void showInfo();

    CustomExt::UIWidget* root = nullptr;
    int group = 0;
    std::vector<tournament_bracket::Slot> slots;
    int starMarkers = 0;
    bool pressPending = false;
    bool infoShown = false;
    int pressedSlot = -1;
    double held = 0;
};

class TopClanGUI : public BasePopupDialog, public DialogInstance<TopClanGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/TopClanGUI.json";
    enum Tag { kMembers = 1, kBetHistory = 2, kBattlefield = 3, kTutorial = 6 };
    static TopClanGUI* create() { return createDialog<TopClanGUI>(); }
    static TopClanGUI* getInstane() { return getInstance(); }
    bool init() override;
    void startDialog() override;
    void onEnter() override;
    void onExit() override;
    std::string typeName() const override { return "TopClanGUI"; }

    void initData();
    // While on the stage: the group, the round tabs and the bet history again.
    void updateData();
    void hideContent();
    void showContent();
    void setVisibleDate(bool shown);
    void setSelectGroup(int group);
    void setBattleRound(int round);
    void onButtonClick(engine::Ref* sender, unsigned event);
    void onSelectGroup(engine::Ref* sender, unsigned event);
    void close(engine::Ref* sender, unsigned event);
    void visitClanWarMap();
    // One second of the countdown.
    void tick(float dt);

    GroupRoundGUI* getGroupView() const { return groupView; }
    CustomExt::UIWidget* getRoot() const { return root; }
    int getSelectedGroup() const { return selectedGroup; }
    int getSelectedRound() const { return selectedRound; }
    // The seconds the countdown shows.
    long long getCountdownLeft() const { return countdownLeft; }

private:
    void makeGroupView();
    void requestInfo(float dt);

    CustomExt::UIWidget* root = nullptr;
    GroupRoundGUI* groupView = nullptr;
    long long warResetTime = 0;
    long long updateTime = 0;
    long long countdownLeft = 0;
    int selectedGroup = -1;
    int selectedRound = -1;
};

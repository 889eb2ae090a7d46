#pragma once
// The member dialog of a clan challenge: a leader chooses the members of his challenge or of his
// acceptance and sends it; anybody may look at the members of a challenge's clans. Kept between
// openings: each opening sets its list again.
#include "Game/ClanWar/ChallengeBets.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Network/Social/SocialRecords.h"
#include "engine/nodes/TableView.h"

#include <string>
#include <vector>

class ChallengeChooseMember :
    public BasePopupDialog,
    public DialogInstance<ChallengeChooseMember>,
    public engine::TableViewDataSource,
    public engine::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/challenge_clan_choosemember.json";
    static constexpr int kMaxRows = 50;
    static constexpr int kSendCommand = 15028;
    static constexpr int kAnswerCommand = 15031;

    static ChallengeChooseMember* create() { return createDialog<ChallengeChooseMember>(); }
    bool init() override;
    std::string typeName() const override { return "ChallengeChooseMember"; }

    // Opens the own members for choosing: clanId below 1 sends a challenge, else answers that
    // clan's challenge of `required` members.
    virtual void showMyClanMember(int clanId, const std::string& clanName, int required);
    // Asks for a clan's members (15030); the reply opens the dialog read-only.
    void requestMembers(int clanId);
    virtual void onGetChallengeRequestDetail(const std::vector<InGameDunmarchUser>& list);

    void registerWar(engine::Ref* sender, unsigned event);
    void viewClan(engine::Ref* sender, unsigned event);
    void close(engine::Ref* sender, unsigned event);

    int getChallengeCost(int n) const { return challenge_bets::costOf(betRows, n); }
    bool isNumberCanChallenge(int n) const { return challenge_bets::canChallenge(betRows, n); }
    void updateCost();
    void updateNumberOfMember();
    void setMemberList();
    // Sends 15028 or 15031 with the chosen members.
    void sendListMember(int command);
    void loadConfig() { betRows = challenge_bets::fromWarConfig(); }
    // A member row's add or remove button: the flag changes and the count follows.
    void setMemberJoin(int index, bool join);

    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return rowSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView*) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    std::vector<InGameDunmarchUser> members;
    std::vector<bool> selected;
    int chosenCount = 0;
    bool canChoose = false;
    int requiredCount = 0;
    int shownClanId = 0;
    int targetClanId = 0;
    std::string targetClanName;
    int targetClanMembers = 0;
    std::vector<ChallengeBetRow> betRows;

    // The count label's colour: white while the count is in the bet table, else red.
    const engine::Color3B& getChooseColour() const { return chooseColour; }
    CustomExt::UIWidget* getRoot() const { return root; }
    engine::TableView* getTable() const { return table; }

private:
    void onRowButton(engine::Ref* sender, unsigned event);
    void setText(const char* widget, const std::string& text);

    CustomExt::UIWidget* root = nullptr;
    engine::Size rowSize{400, 60};
    engine::TableView* table = nullptr;
    engine::Color3B chooseColour{255, 255, 255};
};

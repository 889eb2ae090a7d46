#pragma once
// One row of the chat panel's challenge tab: the own clan's challenge or one it received, with
// the clans, the members per side, the battle day, the answer or cancel buttons and the result
// texts. Built anew from its DataChallenge for every row the table asks for.
#include "Game/ClanWar/DataChallenge.h"
#include "engine/nodes/Layer.h"

#include <string>

class LabelBM;
namespace fr {
class Button;
}

class ChallengeItem : public engine::LayerColor {
public:
    static ChallengeItem* create();
    std::string typeName() const override { return "ChallengeItem"; }

    static float getWidthChat() { return 295.f; }
    static float getWidthBgChat() { return 342.f; }

    // Lays the row out (the second argument is not used).
    virtual void setBattleChallenge(const DataChallenge& challenge, int index);
    virtual void createAcceptAndRejectButton();

    void onButtonClick(engine::Ref* sender, unsigned event);
    void onAccept(engine::Ref* sender, unsigned event);
    void onReject(engine::Ref* sender, unsigned event);
    void onCancel(engine::Ref* sender, unsigned event);

    const DataChallenge& getChallenge() const { return challenge; }
    float getRowHeight() const { return rowHeight; }
    fr::Button* getAcceptButton() const { return acceptButton; }
    fr::Button* getRejectButton() const { return rejectButton; }
    fr::Button* getCancelButton() const { return cancelButton; }
    LabelBM* getStatusLabel() const { return statusLabel; }
    LabelBM* getRefundLabel() const { return refundLabel; }
    LabelBM* getFirstTitle() const { return firstTitle; }
    LabelBM* getSecondTitle() const { return secondTitle; }

protected:
    // The label under the members line: a status, or the out-of-time text.
    LabelBM* addCentredLabel(const std::string& text, const engine::Color3B& colour, float y);

    DataChallenge challenge;
    LabelBM* firstTitle = nullptr;
    LabelBM* secondTitle = nullptr;
    LabelBM* membersLabel = nullptr;
    LabelBM* timeLabel = nullptr;
    LabelBM* statusLabel = nullptr;
    LabelBM* refundLabel = nullptr;
    engine::Node* uraniumIcon = nullptr;
    engine::Node* separator = nullptr;
    fr::Button* acceptButton = nullptr;
    fr::Button* rejectButton = nullptr;
    fr::Button* cancelButton = nullptr;
    float membersY = 0.f;
    float rowHeight = 0.f;
};

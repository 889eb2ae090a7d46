/*
 * Builds a challenge row from top to bottom: two titles, the line with the sizes and the battle
 * day, a band with buttons or a status text, and the separator. Each part is placed from the
 * measured height of the one above it, with y running down from 0, so the separator's place gives
 * the row's height. The band depends on the challenge's status, whose challenge it is, the
 * player's clan title and the registration time. Taps are handed to the shared member dialog or to
 * the challenge manager; the row does not change itself.
 */
#include "Game/GUIs/Clan/ChallengeItem.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/ClanSkills.h"
#include "Game/ClanWar/ChallengeClanWarMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ChallengeChooseMember.h"
#include "Game/GUIs/Clan/ChatRowParts.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/actions/Actions.h"

#include <cstdio>

using chat_rows::label;
using chat_rows::picture;
using chat_rows::titledButton;

namespace {

const engine::Color3B kYellow(255, 255, 0);
const engine::Color3B kGreen(0, 255, 0);
// Room between the parts of the row.
constexpr float kGap = 10.f;

// The size as drawn, scale included: a picture 40 high at scale 0.5 takes 20. A missing part
// measures 0, so the parts below move up.
float heightOf(const engine::Node* n) { return n ? n->getContentSize().height * n->getScaleY() : 0.f; }
float widthOf(const engine::Node* n) { return n ? n->getContentSize().width * n->getScaleX() : 0.f; }

std::string clanAndName(const std::string& name) { return localizedText("clan") + " " + name; }
std::string leaderWord() { return localizedText("CLAN_TITLE_1"); }
std::string filled(const char* key, const std::vector<std::string>& values) {
    return clan_skills::fillFormats(localizedText(key), values);
}
// The day's name is looked up under a key made from the number: a challengeAttackDate of 3 gives
// "Day_3".
std::string battleDay() {
    char key[32];
    std::snprintf(key, sizeof key, "Day_%d", ClanWarMgr::getInstance()->challengeAttackDate);
    return localizedText(key);
}
// Clan title 1 is the leader, the same number as in the key "CLAN_TITLE_1" above.
bool isLeader() { return GameDataMgr::getInstance()->myInfo.clanTitle == 1; }
std::string betText(int memberCount) {
    return Utility::standardNumber(ChallengeClanWarMgr::getChallengeCost(memberCount));
}

} // namespace

ChallengeItem* ChallengeItem::create() { return engine::create<ChallengeItem>(); }

// The text is laid out at the chat width of 295 but centred on the background, at x = 171 of 342.
// Null comes back when no label could be made, which heightOf counts as 0.
LabelBM* ChallengeItem::addCentredLabel(const std::string& text, const engine::Color3B& colour, float y) {
    LabelBM* l = label(text, FONT_TYPE_6, getWidthChat(), engine::TextHAlignment::CENTER);
    if (!l) return nullptr;
    l->setColor(colour);
    l->setPosition(engine::Vec2(getWidthBgChat() / 2, y));
    addChild(l, 1);
    return l;
}

// Needs a freshly created item: it adds children and removes none, so a second call would draw
// over the first. The row's height is known only when it returns.
void ChallengeItem::setBattleChallenge(const DataChallenge& c, int) {
    challenge = c;
    const float bgWidth = getWidthBgChat();
    const bool own = c.kind == DataChallenge::kOwn;
    // Titles: who challenged whom.
    firstTitle = label(own ? leaderWord() : clanAndName(c.clanName), FONT_TYPE_9, bgWidth,
                       engine::TextHAlignment::LEFT);
    // For an own challenge the other clan is named here; for a received one it already stands in
    // the first title and is not repeated.
    secondTitle = label(filled("L_SEND_CHALLENGE", {own ? clanAndName(c.clanName) : std::string()}), FONT_TYPE_9,
                        bgWidth, engine::TextHAlignment::LEFT);
    // Each y is the middle of its label, so half of its height is taken off on either side. With
    // titles 20 and 16 high, firstY is -10 - 5 = -15 and secondY is -15 - 10 - 8 = -33.
    const float firstY = -(heightOf(firstTitle) / 2) - 5;
    const float secondY = firstY - heightOf(firstTitle) / 2 - heightOf(secondTitle) / 2;
    if (firstTitle) {
        firstTitle->setColor(Utility::getColor(7));
        firstTitle->setAnchorPoint(engine::Vec2(0, 0.5f));
        firstTitle->setPosition(engine::Vec2(kGap, firstY));
        addChild(firstTitle, 1);
    }
    if (secondTitle) {
        secondTitle->setColor(Utility::getColor(8));
        secondTitle->setAnchorPoint(engine::Vec2(0, 0.5f));
        secondTitle->setPosition(engine::Vec2(kGap, secondY));
        addChild(secondTitle, 1);
    }
    if (fr::Button* info = fr::Button::create(picture("Chat/info.png"))) {
        info->setTouchPriority(0);
        info->setName("challenge_info");
        info->setPosition(engine::Vec2(bgWidth - widthOf(info) / 2 - kGap, firstY));
        info->addTargetWithActionForControlEvents(this, control_selector(ChallengeItem::onButtonClick),
                                                  engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        addChild(info, 1);
    }
    // Members per side, the battle day between the two.
    float w = 20.f;
    // The probe is only measured, not added. With it the bar stands at the same x in every row,
    // whether the sizes read "5 vs 5" or "20 vs 20".
    if (LabelBM* probe = label("20 vs 20", FONT_TYPE_11, -1.f, engine::TextHAlignment::CENTER)) w += probe->getWidth();
    char vs[32];
    std::snprintf(vs, sizeof vs, "%d vs %d", c.memberCount, c.memberCount);
    membersLabel = label(vs, FONT_TYPE_11, -1.f, engine::TextHAlignment::CENTER);
    membersY = secondY - heightOf(secondTitle) / 2 - heightOf(membersLabel) / 2 - 5;
    if (membersLabel) {
        // The sizes end kGap left of the bar and the day starts kGap right of it: with w = 90 that
        // is 80 and 100.
        membersLabel->setAnchorPoint(engine::Vec2(1, 0.5f));
        membersLabel->setPosition(engine::Vec2(w - kGap, membersY));
        addChild(membersLabel, 1);
    }
    timeLabel = label(localizedText("L_Battle_Time") + ": " + battleDay(), FONT_TYPE_6, -1.f,
                      engine::TextHAlignment::LEFT);
    if (timeLabel) {
        timeLabel->setColor(kYellow);
        timeLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        timeLabel->setPosition(engine::Vec2(w + kGap, membersY));
        addChild(timeLabel, 1);
    }
    engine::Sprite* bar = picture("clan_gui/sp.png");
    bar->setScale(0.6f);
    bar->setPosition(engine::Vec2(w, membersY));
    addChild(bar, 1);

    // Made for every status, even where it is then hidden, because its height fixes the middle of
    // the band, where the status texts and the answer buttons go too.
    cancelButton = titledButton("clan_gui/button1.png", localizedText("CANCEL_UPGRADE"));
    const float underMembers = membersY - heightOf(membersLabel) / 2 - kGap - heightOf(cancelButton) / 2;
    if (cancelButton) {
        cancelButton->setName("challenge_cancel");
        cancelButton->setPosition(engine::Vec2(bgWidth / 2, underMembers));
        cancelButton->addTargetWithActionForControlEvents(this, control_selector(ChallengeItem::onCancel),
                                                          engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        addChild(cancelButton, 1);
    }
    float bottom = underMembers - heightOf(cancelButton) / 2;
    if (c.status != DataChallenge::kWaiting) {
        cancelButton->setVisible(false);
        std::string text;
        engine::Color3B colour = Utility::getColor(2);
        // An answer names the side that gave it: the other clan for an own challenge, the own
        // leader for a received one. The rejection below does the same.
        if (c.status == DataChallenge::kAccepted) {
            colour = kGreen;
            text = filled("L_Accept_Challenge_Message", own ? std::vector<std::string>{clanAndName(c.clanName), ""}
                                                            : std::vector<std::string>{leaderWord(), ""});
        } else if (c.status == DataChallenge::kRejected) {
            text = filled("L_Reject_Challenge_Message", own ? std::vector<std::string>{clanAndName(c.clanName), ""}
                                                            : std::vector<std::string>{leaderWord(), ""});
        } else {
            // It is the challenger who cancels, so the names are the other way round from the two
            // answers.
            text = filled("L_CANCEL_CHALLENGE_MESSAGE", {own ? leaderWord() : clanAndName(c.clanName)});
        }
        statusLabel = addCentredLabel(text, colour, underMembers);
        bottom = underMembers - heightOf(statusLabel) / 2;
        // Only an own challenge that was rejected shows the refund, worked out again as the cost
        // for memberCount. It moves bottom further down, so that the separator stays below it.
        if (own && c.status == DataChallenge::kRejected) {
            refundLabel = label(filled("L_Refund_Uranium_Challenge", {betText(c.memberCount)}), FONT_TYPE_6, -1.f,
                                engine::TextHAlignment::CENTER);
            if (refundLabel) {
                const float y = bottom - kGap - heightOf(refundLabel) / 2;
                refundLabel->setPosition(engine::Vec2(bgWidth / 2, y));
                refundLabel->setName("challenge_refund");
                addChild(refundLabel, 1);
                engine::Sprite* icon = picture("uranium_icon.png");
                icon->setPosition(engine::Vec2(bgWidth / 2 + refundLabel->getWidth() / 2 + widthOf(icon) / 2, y - 5));
                addChild(icon, 1);
                uraniumIcon = icon;
                bottom = y - heightOf(refundLabel) / 2;
            }
        }
    } else if (ClanWarMgr::getInstance()->isChallengeRegisterTime()) {
        // While the challenge waits and registration is open, the leader of the challenged clan
        // sees accept and reject, and the challenger's leader sees cancel. Other members see no
        // button, but the band keeps its height.
        createAcceptAndRejectButton();
        const bool answer = !own && isLeader();
        if (acceptButton) acceptButton->setVisible(answer);
        if (rejectButton) rejectButton->setVisible(answer);
        cancelButton->setVisible(own && isLeader());
    } else {
        // Registration has closed without an answer, so no button is left to press. An own
        // challenge adds the text about the uranium, with the 4 characters of "@day" replaced by
        // the battle day.
        cancelButton->setVisible(false);
        std::string text = localizedText("OUT_TIME_CHALLENGE");
        if (own) {
            std::string more = localizedText("RECIEVE_URANIUM_OF_OUT_TIME_CHALLENGE");
            const size_t at = more.find("@day");
            if (at != std::string::npos) more.replace(at, 4, battleDay());
            text += more;
        }
        statusLabel = addCentredLabel(text, Utility::getColor(2), underMembers);
        bottom = underMembers - heightOf(statusLabel) / 2;
    }
    separator = picture("Chat/line.png");
    separator->setAnchorPoint(engine::Vec2(0, 0.5f));
    separator->setPosition(engine::Vec2(0, bottom - kGap));
    addChild(separator);
    // y is negative below the row's top, so a separator at -160 means a height of 160.
    rowHeight = -separator->getPositionY();
    setContentSize(engine::Size(bgWidth, rowHeight));
}

// Both buttons stand on the cancel button's line: accept ends at the middle, 171, and reject
// starts kGap further, at 181. They are made visible, and setBattleChallenge decides right
// afterwards who sees them, so it has to make the cancel button first.
void ChallengeItem::createAcceptAndRejectButton() {
    const float bgWidth = getWidthBgChat();
    const float y = cancelButton ? cancelButton->getPositionY() : membersY - 30.f;
    acceptButton = titledButton("history_gui/button0.png", localizedText("CONFIRM"));
    if (acceptButton) {
        acceptButton->setName("challenge_accept");
        acceptButton->setAnchorPoint(engine::Vec2(1, 0.5f));
        acceptButton->setPosition(engine::Vec2(bgWidth / 2, y));
        acceptButton->addTargetWithActionForControlEvents(this, control_selector(ChallengeItem::onAccept),
                                                          engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        addChild(acceptButton, 1);
    }
    rejectButton = titledButton("clan_gui/button1.png", localizedText("CANCEL_UPGRADE"));
    if (rejectButton) {
        rejectButton->setName("challenge_reject");
        rejectButton->setAnchorPoint(engine::Vec2(0, 0.5f));
        rejectButton->setPosition(engine::Vec2(bgWidth / 2 + kGap, y));
        rejectButton->addTargetWithActionForControlEvents(this, control_selector(ChallengeItem::onReject),
                                                          engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        addChild(rejectButton, 1);
    }
}

void ChallengeItem::onButtonClick(engine::Ref*, unsigned) {
    ChallengeChooseMember* dialog = ChallengeChooseMember::getInstance();
    if (!dialog) return;
    // Cleared before the request, so that the reply opens the list without toggles.
    dialog->canChoose = false;
    if (challenge.kind == DataChallenge::kOwn) {
        // The own members are asked for, while the opponent is kept as the target: its name goes
        // into the title of another clan's list, and its id is where the dialog's view button
        // leads.
        dialog->targetClanId = challenge.clanId;
        dialog->targetClanName = challenge.clanName;
        dialog->requestMembers(GameDataMgr::getInstance()->myInfo.clan.id);
    } else {
        dialog->targetClanName = challenge.clanName;
        dialog->requestMembers(challenge.clanId);
    }
}

// Nothing is sent yet: the dialog opens for choosing exactly memberCount members, and its register
// button sends the answer.
void ChallengeItem::onAccept(engine::Ref*, unsigned) {
    if (ChallengeChooseMember* dialog = ChallengeChooseMember::getInstance())
        dialog->showMyClanMember(challenge.clanId, challenge.clanName, challenge.memberCount);
}

// Sent at once, without the question that onCancel asks.
void ChallengeItem::onReject(engine::Ref*, unsigned) {
    ChallengeClanWarMgr::getInstance()->sendRejectChallenge(challenge.clanId);
}

// The cancellation is sent only from the callback given to the question box, whose text names the
// cost for the challenge's size. The labels are changed after startDialog, since they are set on
// the box that is then current.
void ChallengeItem::onCancel(engine::Ref*, unsigned) {
    CustomDialog::startDialog(
        nullptr, engine::CallFunc::create([] { ChallengeClanWarMgr::getInstance()->sendCancelChallenge(); }),
        localizedText("NOTIFY_TITLE"), filled("L_CANCEL_CHALLENGE_FEEDBACK", {betText(challenge.memberCount)}), true);
    if (CustomDialog* box = CustomDialog::getCurInstance()) {
        box->setAcceptLabel(localizedText("CANCEL_UPGRADE"));
        box->setCloseLabel(localizedText("CLOSE"));
    }
}

/*
 * Builds the nodes of one chat row, or of one entry in the member list. setMessage lays out the
 * part common to the chat rows; setRequest and setSharedReplay call it and then hang their own
 * parts below the message label, move the separator down and set the final size. Row parts are
 * placed downward from y = 0, while rowHeight is a positive length. The donate button gets back to
 * its line in ChatGui through the stored index, and the view button uses the replay id and the two
 * names kept by setSharedReplay.
 */
#include "Game/GUIs/Clan/ChatItem.h"

#include "Game/GUIs/Train/TrainingTexts.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Clan/ChatRowParts.h"
#include "Game/GUIs/Clan/DonateTroopGui.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Utf16.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

#include <cstdio>

namespace {

// The place of a line's time, from the row's left edge.
constexpr float kTimeX = 337.f;
// The replay of a shared battle is watched in this replay state.
constexpr int kSharedReplayState = 2;
const engine::Color3B kLeaderColour(255, 255, 0);
const engine::Color3B kWhite(255, 255, 255);

GameDataMgr* data() { return GameDataMgr::getInstance(); }

using chat_rows::label;
using chat_rows::picture;
using chat_rows::titledButton;

// The drawn height, scale included. Null counts as 0, so a label that could not be made takes no
// room in the layout.
float heightOf(const engine::Node* n) { return n ? n->getContentSize().height * n->getScaleY() : 0.f; }
float widthOf(const engine::Node* n) { return n ? n->getContentSize().width * n->getScaleX() : 0.f; }

bool isMe(int userId) { return userId == data()->myInfo.userId; }

} // namespace

ChatItem* ChatItem::create() { return engine::create<ChatItem>(); }

// Sets nameLabel, messageLabel, separator and rowHeight, which the request and replay rows read
// afterwards, so they must call this before placing their own parts. A sender below 1 stands for a
// system line.
void ChatItem::setMessage(int level, const std::string& name, const std::string& text, const engine::Color3B& colour,
                          long long time, int sender) {
    userId = sender;
    const float width = getWidthChat();
    float x0 = 10.f;
    // A system line never shows a level.
    if (sender >= 1 && level >= 1) {
        engine::Sprite* badge = picture("exp_icon.png");
        badge->setScale(0.6f);
        if (LabelBM* number = label(Utility::standardNumber(level), FONT_TYPE_2, -1.f,
                                    engine::TextHAlignment::CENTER)) {
            // The number is a child of the badge, so it shrinks with the badge's 0.6 scale and is
            // centred in the badge's unscaled size.
            number->setPosition(engine::Vec2(badge->getContentSize().width / 2, badge->getContentSize().height / 2));
            badge->addChild(number);
        }
        levelBadge = badge;
        x0 = 0.3f * badge->getContentSize().width;
    }
    nameLabel = label(name, FONT_TYPE_9, width - 10, engine::TextHAlignment::LEFT);
    const float nameHeight = heightOf(nameLabel);
    // The name keeps 5 units free above it: with a height of 20 its centre lies at -15 and its
    // lower edge at -25.
    const float nameY = -(nameHeight / 2) - 5;
    if (nameLabel) {
        nameLabel->setColor(Utility::getColor(7));
        nameLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        nameLabel->setPosition(engine::Vec2(x0, nameY));
        addChild(nameLabel, 1);
    }
    if (levelBadge) {
        levelBadge->setPosition(engine::Vec2(widthOf(levelBadge) / 2, nameY));
        addChild(levelBadge, 2);
    }
    // The clan's leader speaks in yellow.
    engine::Color3B textColour = colour;
    // The title is looked up only while the player is in a clan. A sender who is not found there
    // keeps the colour passed in.
    if (data()->myInfo.clan.id > 0)
        if (const UserInfoStruct* member = data()->getClanMember(sender); member && member->clanTitle == 1)
            textColour = kLeaderColour;
    // The filter runs before the label is made, so the height measured below is that of the text
    // as shown.
    messageLabel = label(Utility::runFilterString(text), FONT_TYPE_5, width - 50, engine::TextHAlignment::LEFT);
    float messageBottom = nameY - nameHeight / 2;
    float emoticonOffset = 0.f;
    if (messageLabel) {
        messageLabel->setColor(textColour);
        messageLabel->setAnchorPoint(engine::Vec2(0, 0));
        messageLabel->changeEmoticon();
        // This and the height below are read after changeEmoticon, so that they reflect whatever
        // it did to the label.
        emoticonOffset = messageLabel->getDHeight();
        messageBottom = nameY - nameHeight / 2 - heightOf(messageLabel);
        // The anchor is the lower left corner, so the label's y is the bottom edge of the text.
        // The other row kinds rely on this when they continue beneath it.
        messageLabel->setPosition(engine::Vec2(x0, messageBottom));
        addChild(messageLabel, 1);
    }
    // The age is worked out once, when the row is built, and stays as it is until the row is built
    // again.
    const long long now = Utility::getCurTime();
    if (LabelBM* when =
            label(Utility::timeToShortString(static_cast<long>(now - time)) + " " + localizedText("TEXT_BEFORE"),
                  FONT_TYPE_5, width - 10, engine::TextHAlignment::RIGHT)) {
        when->setColor(colour);
        when->setScale(0.8f);
        when->setAnchorPoint(engine::Vec2(1, 0.5f));
        when->setPosition(engine::Vec2(kTimeX, nameY));
        addChild(when, 1);
    }
    separator = picture("Chat/line.png");
    separator->setAnchorPoint(engine::Vec2(0, 0.5f));
    separator->setPosition(engine::Vec2(0, messageBottom - 10 - emoticonOffset));
    addChild(separator);
    // The 25 is made up of 5 above the name, 10 down to the separator and 10 below it. A name of
    // 20 and a message of 30 give a row of 75.
    rowHeight = nameHeight + heightOf(messageLabel) + 25;
    setContentSize(engine::Size(width, rowHeight));
    request = false;
}

// The fields and the tag are set before the member lookup, so even the empty row of a former
// member answers isRequest and getIndex and can be found by its user id.
void ChatItem::setRequest(const DataChat& line, int rowIndex) {
    index = rowIndex;
    userId = line.userId;
    donated = line.donated;
    capacity = line.capacity;
    request = true;
    setTag(line.userId);
    std::string name;
    if (isMe(line.userId)) {
        name = localizedText("YOU");
    } else if (const UserInfoStruct* member = data()->getClanMember(line.userId)) {
        name = member->name;
    } else {
        // A former member's request: an empty row of the fixed height.
        setContentSize(engine::Size(getWidthChat(), kRequestHeight));
        rowHeight = kRequestHeight;
        return;
    }
    setMessage(line.level, name, line.text, Utility::getColor(8), line.time, line.userId);
    const float width = getWidthChat();
    // The middle of the message. Half the height is taken off again below, so the bar's upper edge
    // lies 15 under the bottom of the text.
    const float messageY = messageLabel ? messageLabel->getPositionY() + heightOf(messageLabel) / 2 : 0.f;

    engine::Sprite* background = picture("Chat/bg_bar.png");
    const float bgHeight = heightOf(background);
    background->setPosition(
        engine::Vec2(static_cast<int>(width / 2), messageY - heightOf(messageLabel) / 2 - bgHeight / 2 - 15));
    addChild(background);
    if ((bar = engine::ProgressTimer::create(picture("Chat/bar.png")))) {
        bar->setType(engine::ProgressTimer::Type::Bar);
        // A midpoint at x = 0 with change along x only makes the bar fill from its left end to the
        // right.
        bar->setMidpoint(engine::Vec2(0, 0.5f));
        bar->setBarChangeRate(engine::Vec2(1, 0));
        // Whole-number division drops the fraction: 7 of 30 gives 700 / 30 = 23 percent. A
        // capacity of 0 shows an empty bar instead of dividing by zero.
        bar->setPercentage(capacity > 0 ? static_cast<float>(donated * 100 / capacity) : 0.f);
        bar->setPosition(background->getPosition());
        addChild(bar, 1);
    }
    const float bgTop = background->getPositionY() + bgHeight / 2;
    char counter[32];
    // Two ints of at most 11 characters, the slash and the end mark need 24 bytes, so 32 hold any
    // values.
    std::snprintf(counter, sizeof counter, "%d/%d", donated, capacity);
    if ((counterLabel = label(counter, FONT_TYPE_5, -1.f, engine::TextHAlignment::CENTER))) {
        counterLabel->setColor(Utility::getColor(8));
        counterLabel->setPosition(engine::Vec2(width / 2 - widthOf(background) / 2 - 20, bgTop));
        addChild(counterLabel, 1);
    }
    // Follows the lowest edge used so far. The separator is put there at the end, so each part
    // added below the bar must lower it.
    float buttonBottom = background->getPositionY() - bgHeight / 2;
    float buttonHeight = 0.f;
    if ((donateButton = titledButton("Chat/button_donate.png", localizedText("L_DONATE_TROOP")))) {
        buttonHeight = heightOf(donateButton);
        donateButton->setPosition(engine::Vec2(width / 2, buttonBottom - buttonHeight / 2));
        donateButton->addTargetWithActionForControlEvents(this, control_selector(ChatItem::onButtonClick),
                                                          engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        addChild(donateButton, 1);
        buttonBottom -= buttonHeight;
    }
    // Counts troops, not housing space: two archers and one giant are 3, whatever room they take.
    const int ownDonations = Utility::getTotalDonated(line);
    const bool mine = isMe(line.userId);
    // The button is hidden, not left out, so its space stays reserved. At 4 own troops it still
    // shows; at 5 it goes and the notice below takes its place. It is also hidden on the player's
    // own request and on a full one.
    if (donateButton) donateButton->setVisible(!mine && donated < capacity && ownDonations <= kMaxOwnDonations);
    if (!mine && ownDonations > kMaxOwnDonations) {
        // The same sum that onGetDonateTroopMsg grants as experience: housing space times count,
        // so 5 troops of space 2 read as 10.
        int experience = 0;
        for (const TroopStruct& t : line.donatedByMe)
            experience += JsonMgr::getInstance()->getHousingSpace(t.type) * t.count;
        // A translation is text, never a format.
        const std::string notice = training_texts::fillFirst(localizedText("NOTIFY_DONATED_EXP"), "%d",
                                                             std::to_string(experience));
        if ((donatedNotice = label(notice, FONT_TYPE_5, 350, engine::TextHAlignment::CENTER))) {
            donatedNotice->setColor(Utility::getColor(6));
            // buttonBottom is already below the button here, so adding half the height leads back
            // to the button's centre, and the notice sits 5 above that.
            donatedNotice->setPosition(engine::Vec2(width / 2, buttonBottom + buttonHeight / 2 + 5));
            addChild(donatedNotice, 1);
        }
    }
    if (separator) separator->setPosition(engine::Vec2(0, buttonBottom));
    rowHeight += heightOf(counterLabel) + buttonHeight + 5;
    setContentSize(engine::Size(width, rowHeight));
    // Set again because setMessage has cleared it.
    request = true;
}

// Opens the donation dialog for this row's request, but only while the player is in the own city;
// elsewhere a message says so and nothing opens.
void ChatItem::onButtonClick(engine::Ref*, unsigned) {
    if (GameDataMgr::gameState != GameState::kOwnCity) {
        DialogsView::get().popUpNotify(localizedText("DONATE_TROOP_IN_CITY"), kWhite);
        return;
    }
    CityScreens* screens = CityScreens::getCurInstance();
    ChatGui* chat = screens ? screens->getChatGui() : nullptr;
    // The row keeps an index, not a pointer, so the dialog gets the line as it stands now with its
    // current counts. The index is only good while it still matches the line's place in the list,
    // hence the range check.
    if (!chat || index < 0 || index >= static_cast<int>(chat->getClanLines().size())) return;
    DonateTroopGui* dialog = DonateTroopGui::getInstance();
    if (!dialog) return;
    // The dialog is filled before it opens, so it does not come up with the contents of an earlier
    // request.
    dialog->updateGui(chat->getClanLines()[index]);
    dialog->startDialog();
}

// The sharer is the line's sender, and share.attack tells which side that was. For a sharer A
// against B, true gives attacker A and defender B, false the reverse; viewReplay passes the two
// names on in that order.
void ChatItem::setSharedReplay(const DataChat& line, int rowIndex) {
    index = rowIndex;
    userId = line.userId;
    replayId = line.share.replayId;
    request = false;
    std::string name = line.userName;
    int level = line.level;
    // For a member of the clan the current name and level win over those stored in the line.
    // Others keep the stored ones.
    if (const UserInfoStruct* member = data()->getClanMember(line.userId)) {
        name = member->name;
        level = member->level;
    }
    std::string type;
    if (line.share.attack) {
        attacker = name;
        defender = line.share.opponentName;
        type = localizedText("L_BATTLE_TYPE_ATK") + ":";
    } else {
        attacker = line.share.opponentName;
        defender = name;
        type = localizedText("L_BATTLE_TYPE_DEF") + ":";
    }
    setMessage(level, name, line.text, Utility::getColor(8), line.time, line.userId);
    const float width = getWidthChat();
    const float left = messageLabel ? messageLabel->getPositionX() : 10.f;
    // Starts at the bottom edge of the message and moves down as parts are added.
    float y = messageLabel ? messageLabel->getPositionY() : 0.f;
    LabelBM* typeLabel = label(type, FONT_TYPE_5, width - 10, engine::TextHAlignment::LEFT);
    if (typeLabel) {
        typeLabel->setColor(Utility::getColor(6));
        typeLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        // Half the height leads to the label's centre, and the second half, after placing it, to
        // its lower edge, where the opponent's name begins.
        y -= heightOf(typeLabel) / 2;
        typeLabel->setPosition(engine::Vec2(left, y));
        y -= heightOf(typeLabel) / 2;
        addChild(typeLabel, 1);
    }
    LabelBM* opponent = label(line.share.opponentName, FONT_TYPE_5, width - 10, engine::TextHAlignment::LEFT);
    float opponentY = y;
    if (opponent) {
        opponent->setColor(Utility::getColor(1));
        opponent->setAnchorPoint(engine::Vec2(0, 0.5f));
        opponentY = y - heightOf(opponent) / 2;
        opponent->setPosition(engine::Vec2(left, opponentY));
        addChild(opponent, 1);
    }
    // No emblem for a clan without one.
    if (line.share.opponentClanAvatar > 0) {
        char file[96];
        std::snprintf(file, sizeof file, "tarn_gui/NewProject/clan/small_avatar/%d.png", line.share.opponentClanAvatar);
        engine::Sprite* emblem = picture(file);
        // Scaled before widthOf is asked, since the places of the emblem and the clan name depend
        // on the drawn width.
        emblem->setScale(0.6f);
        emblem->setName("opponentEmblem");
        // Name, emblem and clan name stand side by side: with left 10, a name 80 wide and an
        // emblem drawn 20 wide, the emblem is centred at 100 and the clan name starts at 110.
        const float emblemX = left + widthOf(opponent) + widthOf(emblem) / 2;
        emblem->setPosition(engine::Vec2(emblemX, opponentY));
        addChild(emblem, 1);
        if (LabelBM* clan = label(line.share.opponentClanName, FONT_TYPE_9, -1.f, engine::TextHAlignment::LEFT)) {
            clan->setColor(Utility::getColor(1));
            clan->setScale(0.7f);
            clan->setName("opponentClanName");
            clan->setAnchorPoint(engine::Vec2(0, 0.5f));
            clan->setPosition(engine::Vec2(emblemX + widthOf(emblem) / 2, opponentY + 2.5f));
            addChild(clan, 1);
        }
    }
    const float scale = MapMgr::scale;
    // The right end of the percentage, and the point the stars are placed from. With a row width
    // of 295 it lies at x = 235.
    const engine::Vec2 percentAt(width - 60, opponentY);
    if (LabelBM* percent = label(std::to_string(line.share.percent) + "%", FONT_TYPE_5, width - 10,
                                 engine::TextHAlignment::RIGHT)) {
        percent->setColor(Utility::getColor(1));
        percent->setAnchorPoint(engine::Vec2(1, 0.5f));
        percent->setPosition(percentAt);
        addChild(percent, 1);
    }
    engine::Sprite* lastStar = nullptr;
    // The first stars are the filled ones: 2 stars give two filled and one empty. At scale 1 they
    // stand at x = 250, 273 and 296. After the loop lastStar is the third one, and the cup is hung
    // below it.
    for (int i = 0; i < 3; ++i) {
        lastStar = picture(i < line.share.stars ? "star_single_map.png" : "bg_star_single_map.png");
        lastStar->setPosition(engine::Vec2(percentAt.x + (23 * i + 15) * scale, percentAt.y - 6 * scale));
        addChild(lastStar, 1);
    }
    engine::Sprite* cup = picture("clan_gui/cup1.png");
    cup->setScale(0.7f);
    cup->setPosition(engine::Vec2(lastStar->getPositionX(),
                                  static_cast<int>(lastStar->getPositionY() - 12 * scale - heightOf(cup) / 2)));
    addChild(cup, 1);
    if (LabelBM* trophies = label(std::to_string(line.share.trophies), FONT_TYPE_5, width - 10 * scale,
                                  engine::TextHAlignment::RIGHT)) {
        trophies->setColor(Utility::getColor(1));
        trophies->setAnchorPoint(engine::Vec2(1, 0.5f));
        // The number ends 3 units left of the cup, so more digits grow to the left and never run
        // over it.
        trophies->setPosition(engine::Vec2(cup->getPositionX() - widthOf(cup) / 2 - 3, cup->getPositionY() + 5));
        addChild(trophies, 1);
    }
    float bottom = opponentY - 25;
    if ((viewButton = titledButton("history_gui/button2.png", localizedText("L_VIEW_SHARE")))) {
        viewButton->setPosition(engine::Vec2(width / 2, opponentY - 25));
        viewButton->addTargetWithActionForControlEvents(this, control_selector(ChatItem::onViewClick),
                                                        engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        addChild(viewButton, 1);
        bottom -= heightOf(viewButton) / 2;
    }
    if (separator) separator->setPosition(engine::Vec2(0, bottom));
    // Replaces the height that setMessage worked out, as replay rows have a fixed one.
    rowHeight = kShareHeight;
    setContentSize(engine::Size(width, kShareHeight));
}

void ChatItem::onViewClick(engine::Ref*, unsigned) {
    CityScreens* screens = CityScreens::getCurInstance();
    // Without the loading clouds the replay starts at once.
    if (!screens || !screens->closeCurtain(callfunc_selector(ChatItem::viewReplay), this)) viewReplay();
}

// The names and the state are set before the request goes out, so they are in place when the
// answer is handled.
void ChatItem::viewReplay() {
    ReplayMgr* replays = ReplayMgr::getInstance();
    replays->setReplayNames(attacker, defender);
    replays->setReplayState(kSharedReplayState);
    ServerCommunication::getInstance()->sendViewSharedReplay(replayId);
}

// ---- a member of the online list ------------------------------------------------------------

MemberItem* MemberItem::create() { return engine::create<MemberItem>(); }

// Lays out a row half as wide as the panel's background, 342 / 2 = 171, and one and a half times
// as high as its picture. Name and status stay empty or offline until setUserData fills them.
bool MemberItem::init() {
    if (!engine::Node::init()) return false;
    background = picture("Chat/vc_0003_Layer-2.png");
    const float tableWidth = ChatItem::getWidthBgChat() / 2;
    const float height = 1.5f * background->getContentSize().height;
    setContentSize(engine::Size(tableWidth, height));
    background->setPosition(engine::Vec2(tableWidth / 2, height / 2));
    // An empty sprite from picture has width 0. It is left unscaled, since the division would give
    // no usable scale.
    if (background->getContentSize().width > 0) background->setScaleX(tableWidth / background->getContentSize().width);
    background->setScaleY(1.5f);
    addChild(background);
    if ((nameLabel = LabelBM::create("", FONT_TYPE_8, -1.f, engine::TextHAlignment::CENTER))) {
        nameLabel->setAnchorPoint(engine::Vec2(0, 0));
        nameLabel->setPosition(engine::Vec2(height / 2, height / 2 - BORDER_SIZE));
        addChild(nameLabel, 1);
    }
    status = picture("Chat/vc_0000_Layer-4.png");
    // Centred half a row height in from the right edge, as the name starts half a row height in
    // from the left.
    status->setPosition(engine::Vec2(tableWidth - height / 2, height / 2));
    addChild(status, 1);
    return true;
}

// The length is taken in UTF-16 units, as the string's own size counts UTF-8 bytes and would cut
// accented or Asian names too early. A name of 11 units stays whole; one of 12 keeps its first 11
// and ends up 14 long with the dots.
std::string MemberItem::shownName(const std::string& name) {
    const std::u16string units = engine::utf8ToUtf16(name);
    if (static_cast<int>(units.size()) <= kMaxNameLength) return name;
    return engine::utf16ToUtf8(units.substr(0, kMaxNameLength)) + "...";
}

void MemberItem::setUserData(const std::string& name, bool online, bool showBackground) {
    if (nameLabel) nameLabel->setText(shownName(name));
    if (background) background->setVisible(showBackground);
    onlineShown = online;
    const std::string frame = online ? "Chat/vc_0001_Shape-84.png" : "Chat/vc_0000_Layer-4.png";
    // The sprite is made only to get at its frame. If the frame cannot be found, the status
    // picture stays as it was, though onlineShown has already changed.
    if (status)
        if (engine::Sprite* shown = engine::Sprite::createWithSpriteFrameName(frame))
            status->setDisplayFrame(shown->displayFrame());
}

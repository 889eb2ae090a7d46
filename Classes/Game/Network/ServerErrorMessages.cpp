/*
 * Maps a command and error code to an effect and then carries it out. handle takes the effect from
 * effectFor, which touches no state, and passes it to the callbacks of one process-wide presenter;
 * an empty callback is skipped. Texts remain localisation keys until handle looks them up.
 * Replacing a callback through presenter() therefore changes what is shown without changing the
 * rules.
 */
#include "Game/Network/ServerErrorMessages.h"

#include "Engine/Utility/LanguageManager.h"
#include "engine/actions/Actions.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/SessionCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"

namespace {

ServerErrorEffect notice(const char* text, bool clearClan = false) {
    ServerErrorEffect e;
    e.kind = ServerErrorEffect::Notice;
    e.text = text;
    e.clearClanIdBefore = clearClan;
    return e;
}

ServerErrorEffect box(const char* text, const char* closeLabel) {
    ServerErrorEffect e;
    e.kind = ServerErrorEffect::MessageBox;
    e.text = text;
    e.closeLabel = closeLabel;
    return e;
}

ServerErrorEffect of(ServerErrorEffect::Kind kind, const char* text = "") {
    ServerErrorEffect e;
    e.kind = kind;
    e.text = text;
    return e;
}

ServerErrorPresenter defaultPresenter() {
    ServerErrorPresenter p;
    p.notice = [](const std::string& text) {
        engine::log("notice: %s", text.c_str());
        DialogsView::get().popUpNotify(text, engine::Color3B(255, 255, 255));
    };
    // The message box with its accept button hidden; its close button carries the label and
    // runs the close action.
    p.messageBox = [](const std::string& title, const std::string& text, const std::string& close,
                      std::function<void()> onClose) {
        engine::log("message box: %s / %s [%s]", title.c_str(), text.c_str(), close.c_str());
        DialogsView& dialogs = DialogsView::get();
        dialogs.startDialog(nullptr, title, text, false);
        dialogs.setCloseLabel(close);
        // Without a close action, no callback is set on the dialog here.
        if (onClose) dialogs.setCloseCallFunc(engine::CallFunc::create(std::move(onClose)));
    };
    p.genericFailure = [](int code) {
        // The disconnect dialog, showing the code's number instead of its reason.
        ServerCommunication::getInstance()->disconnectDialog(0);
        // Comes after the dialog is opened, since the code replaces the text it opened with.
        DialogsView::get().setMessageText(std::to_string(code));
        engine::log("disconnect dialog text: %d", code);
    };
    p.autoLogin = [] { engine::log("automatic log-in requested"); };
    p.askChallenges = [] {};
    p.setClanId = [](int clanId) {
        // Skipped when no data manager exists at the moment.
        if (GameDataMgr* data = GameDataMgr::getCurInstance()) data->setClanId(clanId);
    };
    return p;
}

// Built on the first call, so code that runs during static initialisation also gets a filled
// presenter.
ServerErrorPresenter& current() {
    static ServerErrorPresenter presenter = defaultPresenter();
    return presenter;
}
const engine::ResetStep resetPresenter("ServerErrorMessages presenter", [] { ServerErrorMessages::resetPresenter(); });

} // namespace

ServerErrorPresenter& ServerErrorMessages::presenter() { return current(); }

// Assigns into the existing object, so references obtained from presenter() stay valid but lose
// the callbacks set through them.
void ServerErrorMessages::resetPresenter() { current() = defaultPresenter(); }

// The first matching rule wins, so the order is part of the table: specific pairs stand ahead of
// the broad rules that would swallow them. JOIN_CLAN with 20 meets the first join rule and gets
// the RECONNECT box, not the code 20 block; with 5 it falls through to the general join notice.
ServerErrorEffect ServerErrorMessages::effectFor(int command, int code) {
    using K = ServerErrorEffect;
    // Tested ahead of the command rules, so 18 gives this notice even for JOIN_CLAN and DROP_GOAT.
    if (code == 18) return notice("NOTIFY_CLAN_NOT_FOUND");
    if (command == clan_cmd::JOIN_CLAN && (code == 8 || code == 17 || code == 20)) {
        ServerErrorEffect e = box("NOTIFY_CANT_JOIN_CLAN", "RECONNECT");
        e.clearClanIdAfter = true;
        return e;
    }
    // A refused goat says nothing about the player's clan: the clan id stays.
    if (command == event_cmd::DROP_GOAT && code != 0) return notice("NOTIFY_CANT_SEND_GOAT");
    // Other commands with 20 leave this block unmatched and end as GenericFailure.
    if (code == 20) {
        if (command == clan_cmd::LEAVE_CLAN) return box("L_CAN_NOT_LEAVE_CLAN", "RECONNECT");
        if (command == clan_cmd::ANSWER_JOIN_REQUEST) return notice("NOTIFY_CLAN_PERMISSION");
        if (command == clan_cmd::MEMBER_LEFT) return box("CLANWAR_DO_NOT_LEAVE_CLAN", "CONFIRM");
        if (command == clan_cmd::KICK_MEMBER) return box("CAN_NOT_KICK_IN_CLAN_WAR", "CONFIRM");
    }
    // Catches the join failures left over, 18 and the three boxed codes being settled above. Code
    // 3 has its own text, and the clan id is cleared before the notice in either case.
    if (command == clan_cmd::JOIN_CLAN && code != 0)
        return notice(code == 3 ? "NOTIFY_CANT_SEND_JOIN_CLAN" : "NOTIFY_CANT_JOIN_CLAN", true);
    if (code == 39 && command == session_cmd::LOGIN) return of(K::RetryLogin);
    if (code == 16 && command == clan_cmd::ANSWER_JOIN_REQUEST) return notice("NOTIFY_MEMBER_JOIN_OTHER_CLAN");
    const bool challenge = command == clan_war_cmd::CHALLENGE_RESPONSE || command == clan_war_cmd::CHALLENGE;
    if (code == 33 && (command == clan_war_cmd::EDIT_MAP || command == city_cmd::EDIT_MAP))
        return box("NOT_ENOUGH_TIME_TO_SORT", "CONFIRM");
    // Settles 46 for the commands that get this far: a box for the two challenge commands, the
    // generic dialog otherwise.
    if (code == 46) return challenge ? box("CHALLENGE_FAILED", "CONFIRM") : of(K::GenericFailure);
    if (code == 255 && (command == payment_cmd::CARD_PAYMENT || command == payment_cmd::SMS_PAYMENT))
        return box("CHARGE_CARD_FAIL", "CONFIRM");
    if (code == 1) return challenge ? of(K::CityMessageBox, "L_INVALID_MEMBER_CHALLENGE") : of(K::GenericFailure);
    if (command == clan_war_cmd::CHALLENGE_RESPONSE && (code == 3 || code == 29)) {
        ServerErrorEffect e = box(code == 3 ? "L_CHALLENGE_RESPONE_LIMIT_MESSAGE" : "L_INVALID_RESPONE_CHALLENGE",
                                  "CONFIRM");
        e.closeAsksChallenges = true;
        return e;
    }
    // Zero arrives here whatever the command, because the rules above either name a nonzero code
    // or test for one.
    if (code == 0) return of(K::Nothing);
    return of(K::GenericFailure);
}

void ServerErrorMessages::handle(int command, int code) {
    const ServerErrorEffect e = effectFor(command, code);
    ServerErrorPresenter& p = current();
    if (e.clearClanIdBefore && p.setClanId) p.setClanId(0);
    switch (e.kind) {
    case ServerErrorEffect::Nothing: break;
    case ServerErrorEffect::Notice:
        if (p.notice) p.notice(localizedText(e.text));
        break;
    case ServerErrorEffect::MessageBox: {
        std::function<void()> onClose;
        if (e.closeAsksChallenges)
            onClose = [] {
                // The presenter is looked up again when the box closes, so a callback replaced or
                // reset in the meantime is the one that runs.
                if (current().askChallenges) current().askChallenges();
            };
        if (p.messageBox)
            p.messageBox(localizedText("NOTIFY_TITLE"), localizedText(e.text), localizedText(e.closeLabel), onClose);
        break;
    }
    case ServerErrorEffect::CityMessageBox:
        // The city controller's message box: both keys localised, closed with "CLOSE".
        if (p.messageBox)
            p.messageBox(localizedText("NOTIFY_TITLE"), localizedText(e.text), localizedText("CLOSE"), {});
        break;
    case ServerErrorEffect::RetryLogin: {
        engine::UserDefault* defaults = engine::UserDefault::getInstance();
        // Both stored values are overwritten and flushed before autoLogin is called, so the old
        // ones are gone by the time it starts.
        defaults->setStringForKey("session_key", "");
        defaults->setStringForKey("key_accesstoken", "");
        defaults->flush();
        if (p.autoLogin) p.autoLogin();
        break;
    }
    case ServerErrorEffect::GenericFailure:
        engine::log("id: %d error code: %d", command, code);
        if (p.genericFailure) p.genericFailure(code);
        break;
    }
    // Follows the return of the callback above; it is not tied to the box's close action.
    if (e.clearClanIdAfter && p.setClanId) p.setClanId(0);
}

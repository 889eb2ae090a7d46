/*
 * Parses the profile into a local record and copies it to the public members only after the last
 * overrun check, so a short body leaves their earlier values untouched. The fields carry no tags:
 * the order of the reads is the format, and one read added, dropped or moved shifts all that
 * follow.
 */
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"

#include "Game/Network/ReplyReading.h"
#include "engine/base/Log.h"

using reply_reading::countFits;

// Looked up while parsing, so a change reaches only profiles read afterwards.
std::string CmdReceiveGetPlayerInfo::source14Label = "portal";

bool CmdReceiveGetPlayerInfo::readData() {
    // Reset first, so that no early failure leaves an older success standing.
    complete = false;
    parseHeader();
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveGetPlayerInfo", *this);
        return false;
    }
    // An error reply carries no profile: reading one would zero the player's resources and set
    // the clock from bytes that are not a time.
    if (errorCode != 0) {
        // Complete but without a profile: callers must check the error code before using info.
        complete = true;
        return true;
    }
    UserInfoStruct in;
    in.gold = 0;
    in.coin = 0;
    in.elixir = 0;
    in.darkElixir = 0;
    in.clan.id = 0;

    in.userId = getInt();
    engine::log("UID: %d", in.userId);
    in.name = getString();
    in.exp = getInt();
    in.level = getInt();
    in.trophies = getInt();
    in.gold = getInt();
    in.coin = getDouble();
    in.elixir = getInt();
    in.darkElixir = getInt();
    in.lastOnlineTime = getDouble();
    in.shieldEndTime = getDouble();
    in.timeC = getDouble();
    const long long time = getDouble();
    in.lastObjectId = getInt();
    in.tutorialStep = getInt();
    in.clan.id = getInt();
    // The three values are sent only when this flag is true; reading them regardless would
    // misplace every later field.
    if (getBool()) {
        in.valueP1 = getDouble();
        in.valueP2 = getDouble();
        in.valueP3 = getDouble();
    }
    const bool first = getBool();
    in.timeE = getDouble();
    in.paymentCount = getInt();
    in.timeG = getDouble();
    in.socialId = getString();
    in.clanLeaveTime = getDouble();
    in.timeI = getDouble();
    in.nameChangeCount = getShort();
    in.uranium = getInt();
    in.accountSource = getByte();
    // Any source other than 14 gets an empty text.
    in.sourceText = in.accountSource == 14 ? source14Label : std::string();
    in.valueK = getInt();
    in.valueL = getInt();
    in.timeM = getDouble();
    const long long start = getDouble();
    const long long end = getDouble();
    in.themeInUse = getByte();
    int n = getByte();
    // One byte per theme: a count of 5 needs 5 bytes left. The loop relies on this check, as it
    // doesn't test for overrun.
    if (hasOverrun() || !countFits(*this, n, 1)) {
        reply_reading::reportBadBody("CmdReceiveGetPlayerInfo", *this);
        return false;
    }
    for (int i = 0; i < n; ++i) in.ownedThemes.push_back(getByte());
    n = getByte();
    // Two bytes per skill, so 4 skills need 8.
    if (hasOverrun() || !countFits(*this, n, 2)) {
        reply_reading::reportBadBody("CmdReceiveGetPlayerInfo", *this);
        return false;
    }
    for (int i = 0; i < n; ++i) {
        ClanSkillStruct s;
        s.skill = getByte();
        s.level = getByte();
        in.clanSkills.push_back(s);
    }
    in.uraniumBoughtThisWeek = getInt();
    const long long installed = getDouble();
    const bool special = getBool();
    // Covers the reads after the skill list; nothing has been published yet.
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveGetPlayerInfo", *this);
        return false;
    }
    info = in;
    serverTime = time;
    firstFlag = first;
    gratefulStart = start;
    gratefulEnd = end;
    installedTime = installed;
    specialShowCharging = special;
    complete = true;
    return true;
}

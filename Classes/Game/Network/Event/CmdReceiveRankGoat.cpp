/*
 * Builds the goat ranking in the order received and makes sure the player is in it, adding a row
 * from the own profile when no received id matches.
 */
#include "Game/Network/Event/CmdReceiveRankGoat.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/Network/ReplyReading.h"

bool CmdReceiveRankGoat::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceiveRankGoat", complete, [this] { list.clear(); },
        [this] {
            const int n = getInt();
            // kPlayerMin allows 2 bytes for each string, 20 in all, so 5 players need at least 100
            // bytes.
            if (hasOverrun() || !reply_reading::countFits(*this, n, kPlayerMin)) return false;
            // One place more than received, for the player's own row.
            list.reserve(static_cast<size_t>(n) + 1);
            const UserInfoStruct& me = GameDataMgr::getInstance()->myInfo;
            bool meIn = false;
            for (int i = 0; i < n && !hasOverrun(); ++i) {
                UserInfoStruct u;
                u.userId = getInt();
                u.name = getString();
                u.clan.id = getInt();
                u.clan.name = getString();
                u.clan.avatar = getInt();
                u.trophies = getInt();
                meIn = meIn || u.userId == me.userId;
                list.push_back(std::move(u));
            }
            // Leaves before the own row could be added to a list that was cut short.
            if (hasOverrun()) return false;
            if (!meIn) {
                UserInfoStruct u;
                u.userId = me.userId;
                u.name = me.name;
                u.clan.id = me.clan.id;
                u.clan.name = me.clan.name;
                u.clan.avatar = me.clan.avatar;
                // The score takes the trophies field, as in the received rows.
                u.trophies = GoatEventMgr::getInstance()->score;
                list.push_back(std::move(u));
            }
            return true;
        });
}

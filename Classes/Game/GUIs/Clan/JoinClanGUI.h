#pragma once
// The join-a-clan page of the tabbed window: the clans the server proposes (3004), none until
// its answer comes.
#include "Game/GUIs/Clan/ClanTableViewCell.h"

class JoinClanGUI : public ClanListPage {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/join_clan.json";
    static JoinClanGUI* create();
    bool init() override;
    std::string typeName() const override { return "JoinClanGUI"; }
};

#pragma once
// The city's screens answering what the player state asks of CityHudView: the match-finding
// window, the chat panel, the shop's placing and the loading curtain, found through the city
// controller at every call.
#include "Game/Views/CityHudView.h"

class PlayerStateCityHud : public CityHudView {
public:
    void resetSingleMap() override;
    void removeMemberChat(int userId) override;
    void addBuilding(MapObject* object) override;
    bool isCurtainClosed() const override;
    void openCurtain() override;
};

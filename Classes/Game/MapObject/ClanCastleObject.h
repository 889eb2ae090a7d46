#pragma once
// The clan castle: built and upgraded like other buildings (a ruin is rebuilt first), it holds
// the troops clan members donated, shows the clan's badge and name, a status sign ("request" or
// "full") and, while a troop request is open, its countdown bar.
#include "Game/Data/ClanInfoStruct.h"
#include "Game/Data/DataClanCastleStruct.h"
#include "Game/Data/TroopStruct.h"
#include "Game/MapObject/MapObject.h"

#include <string>
#include <vector>

class InfoBar;
class StatusBuilding;

class ClanCastleObject : public MapObject {
public:
    ~ClanCastleObject() override;
    std::string typeName() const override { return "ClanCastleObject"; }

    void requestTroop(engine::Ref* sender, unsigned event) override;
    void showClan(engine::Ref* sender, unsigned event) override;
    void loadConfigData() override;
    void loadAvatar() override;
    void addToCity() override;
    using MapObject::setPosition;
    void setPosition(int x, int y) override;
    void loop() override;
    void destroy() override;
    void effectSelect(bool showLabels) override;
    void effectDeselect() override;
    void finishUpgrade(bool sendRequest) override;
    void doUpgrade() override;
    void doCancelUpgrade() override;
    void addInfo() override;
    void addInfoUpgrade() override;

    // A request stays open for kRequestWait seconds.
    virtual bool isRequesting() const;
    // Housing space of the donated troops, each kind counted at its level 1.
    virtual int getTotalTroopClan() const;
    // Housing space of the donated troops as the status sign counts it.
    int donatedHousing() const;
    int getCapacity() const { return castle.troopCapacity; }

    // One troop of that type, at the player's own level of it, for the member's request.
    virtual void sendDonateTroop(int receiver, const std::string& troopType);
    // A member's donation arrived: it joins the castle's troops and walks in.
    virtual void addDonatedTroop(const TroopStruct& troop, int donorId);
    // Badge, name, bar and sign follow the shown clan.
    virtual void updateClan();
    virtual void showRequestTroopBar(bool visible);
    virtual void updateStatusClanCastle();
    virtual void updateRequestBar();
    virtual void finishRequestTroop();
    void setRequestBarPos();
    void setStatusBuildingPos();

    InfoBar* getRequestBar() const;
    StatusBuilding* getStatusPopup() const;
    engine::Node* getBadgeNode() const { return badgeNode.get(); }
    bool isRequestBarShown() const;
    bool isStatusShown() const;
    const std::string& getStatusKey() const { return statusKey; }

    static constexpr long long kRequestWait = 1200;
    static constexpr int kTooltipWithoutBar = -10;
    static constexpr int kNameLabelWidth = 200;
    static constexpr int kBarDepth = 100000;

    DataClanCastleStruct castle;
    DataClanCastleStruct nextCastle;
    DataClanCastleStruct maxCastle;
    ClanInfoStruct clan;             // the clan shown
    long long lastRequestTime = 0;   // the last troop request, whole seconds
    std::vector<TroopStruct> troops; // donated

private:
    engine::RefPtr<engine::Node> badgeNode;
    engine::RefPtr<engine::Node> requestBar;
    engine::RefPtr<engine::Node> statusPopup;
    std::string statusKey;
};

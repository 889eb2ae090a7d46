#pragma once
// What the city controller and the code below the screens ask of the city's head-up display: its panels, the loading curtain, the match-finding window, the chat panel, the shop and the friend panel.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
#include "Engine/Utility/GameProvider.h"
#include "Game/Data/DataChat.h"

#include <string>
#include <vector>

class CmdReceiveDonatedTroopMsg;
class CmdReceiveRequestTroopMsg;
class CmdReceivedClanChatMsg;
#include "engine/base/Ref.h"

class MapObject;
#include "engine/base/Types.h"

#include <string>

class MapObject;
struct DataInventoryItem;

class MapObject;

class CityHudView : public GameProvider<CityHudView> {
public:
    virtual ~CityHudView() = default;

    // What the replies ask of the chat panel.
    // There is a chat panel to keep the clan's lines.
    virtual bool hasChatPanel() const { return false; }
    // The history waits for the open troop requests, which merge with it.
    virtual void keepClanHistory(std::vector<DataChat>) {}
    virtual void onGetRequestTroop(const std::vector<DataChat>&) {}
    virtual void onGetNewChat(const CmdReceivedClanChatMsg&) {}
    virtual void onGetNewShare(const CmdReceivedClanChatMsg&) {}
    virtual void onGetNewRequest(const CmdReceiveRequestTroopMsg&) {}
    virtual void onGetDonateTroopMsg(const CmdReceiveDonatedTroopMsg&) {}
    virtual void removeAllDataChat() {}
    // The panel's mode (a join answer sets 2).
    virtual void setChatMode(int) {}
    // The clan's name and avatar on the panel's clan tab.
    virtual void setChatClan(const std::string&, int) {}
    virtual void hideChatJoinClan() {}
    virtual void showChatNewMessageMark(bool) {}
    // The match-finding window shows the single-player map the player state holds now.
    virtual void loadSingleMap() {}
    // What the training buildings ask of the city screens.
    // The shop shows its resources page, scrolled to that entry.
    virtual void showShopBuyRes(int) {}
    // The loading curtain.
    // Closed from the start of a close until the next open.
    virtual bool isCurtainClosed() const { return false; }
    virtual void openCurtain() {}
    // Closes it, `selector` running on `target` once the clouds have met; false when there is no
    // curtain (the caller goes on at once).
    virtual bool closeCurtain(engine::SEL_CallFunc, engine::Ref*) { return false; }
    // The top-left panel: the count of new attacks on the inbox button.
    virtual void showInboxNotice(int) {}
    // The shop: a new object on the map to be placed, moving, selected and in view; the shop goes.
    virtual void addBuilding(MapObject*) {}
    // What the map objects ask of the city screens.
    // The item's picture flies from `from` (world coordinates) to the right-hand panel; false when
    // that panel is not there.
    virtual bool flyItemToRightPanel(DataInventoryItem*, const engine::Vec2&) { return false; }
    // The layout editor: an object it leaves alone (with no editor, every one); the editor's
    // queue takes an object off the map; a wall put down brings the next queued one of that code
    // and level beside `lastWall`.
    virtual bool isIgnoredByLayoutEditor(const MapObject*) { return true; }
    virtual void putToLayoutQueue(const MapObject*) {}
    virtual void findNewBuildingInLayout(const std::string&, int, MapObject*) {}
    // What the player state asks of the city's screens.
    // The match-finding window forgets the single map's points it shows.
    virtual void resetSingleMap() {}
    // The chat panel drops what that player (a member who left the clan) wrote.
    virtual void removeMemberChat(int) {}
    // A new object taken out of the inventory goes to the shop's placing on the city map.
    virtual void addBuilding(MapObject*) {}

    // The loading curtain.
    // From the start of a close until the next open; false without a curtain.
    virtual bool isCurtainClosed() const { return false; }
    virtual void openCurtain() {}
};

#pragma once
// The layout editor: while it is open the player moves the city's objects around and can take
// some off the map into the editor's queue.
//
// Opened for a layout slot (startSortMode with the slot's ids and places) it is the tray along
// the bottom of the screen: every building without a place in the layout, or put back by the
// player, waits at (-20, -20) and is counted by type and level; a building is dragged up out of
// the tray onto the map; the arrangement is saved into the slot or given up. Applying a layout
// runs the same steps without showing the tray.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Data/GameDataMgr.h"

#include <set>
#include <string>
#include <vector>

class MapObject;
class SortBuildingTray;
namespace CustomExt {
class UIWidget;
}

class SortBuildingGUI : public ManagerInstance<SortBuildingGUI> {
public:
    static constexpr int kTrayCell = -20;
    static constexpr int kTakenCell = 20;
    static constexpr int kCountLevels = 15;
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/queue_building.json";
    static constexpr const char* kInUseCantSave = "MAP_IN_USE_CANT_SAVE";

    virtual ~SortBuildingGUI();

    // Opens the editor in a mode (above 2 the defences' mode and direction may be changed too);
    // every placed object of the player's city gets an entry.
    virtual void startSortMode(int mode);
    virtual void endSortMode();
    int getMode() const { return mode; }

    // True for an object the editor leaves alone: none, one not placed, an obstacle, a rose, a
    // clan castle still in ruins (state 0), or one without an entry.
    virtual bool isIgnore(const MapObject* object) const;
    // Takes the object off the map into the editor's queue (once).
    virtual void putToQueue(MapObject* object);
    const std::vector<int>& getQueue() const { return queue; }
    // A wall was put down: the first queued object of that code and level comes out of the queue,
    // beside `lastWall`, to be placed next (state 255, selected on the map, moving).
    virtual void findNewBuilding(const std::string& code, int level, MapObject* lastWall);

    // ---- editing a layout slot ----
    // Enters edit mode for `slot` (0 to 5): every building with an id in `ids` goes to its paired
    // place when the map takes it there, every other one into the tray.
    virtual void startSortMode(int slot, const std::vector<int>& ids, const std::vector<GridPos>& points);
    // Shows the tray on the game screen (an edit; applying a layout shows nothing).
    virtual void showTray();
    // The tray's layout root while the tray exists.
    CustomExt::UIWidget* getTrayRoot() const;
    int getSlot() const { return slot; }
    // In the tray: its grid x is -20.
    static bool isInQueue(const MapObject* object);
    // The tray's groups (type and level with a count above 0), in the tray's order.
    struct Group {
        std::string code;
        int level = 0;
        int count = 0;
    };
    std::vector<Group> groups() const;
    int getGroupCount() const { return static_cast<int>(groups().size()); }
    int countOf(const std::string& code, int level) const;
    // Refreshes the tray's slots from the counts.
    virtual void updateScrollView();
    // The building comes out of the tray to (20, 20) (a wall to a free place), selected on the map.
    virtual void selectBuilding(int id);
    // The tray's touches: a press on a slot, then a move above the tray's height starts the drag;
    // a move sideways stays the tray's own scrolling. True once a drag started.
    void pressSlot(int buildingId) { pressedId = buildingId; }
    void trayTouchBegan();
    bool trayTouchMoved(float y, float trayHeight);
    bool isDragging() const { return dragging; }
    // Every building not left alone and not in the tray goes into it.
    virtual void removeAll();
    virtual void eraseMode();
    // Saves the arrangement into the slot and leaves. False, with the editor left open and the
    // notice "MAP_IN_USE_CANT_SAVE", when the slot is one in use and the tray is not empty.
    virtual bool doSaveMap();
    // Leaves without saving: the home city goes back to its layout in use.
    virtual void doCancel();
    // Leaves edit mode.
    virtual void finishSort();

    // ---- modes and directions kept per layout ----
    static bool needSaveMode(const std::string& code);
    static void changeMode(int slot, int id, const std::string& code, int direction);
    void changeMode(int id, const std::string& code, int direction) { changeMode(slot, id, code, direction); }
    static std::string getXMode(int slot, int id, const std::string& code, int direction);
    static int getXDirect(int slot, int id, const std::string& code, int direction);
    static void changeDirect(int slot, int id, int direction);
    // Every mode-keeping building of the city, for the slot being edited.
    void saveAllMode() const;
    static void saveAllMode(int slot);

protected:
    friend class ManagerInstance<SortBuildingGUI>;
    SortBuildingGUI() = default;
    // To the place of the layout when the map takes it there, else into the tray; a refused
    // building is never entered at its old cells.
    void moveBuildingTo(MapObject* building, const GridPos& at);
    void countIn(const MapObject* building, int by);
    void leaveEditMode();
    int mode = 0;
    std::set<int> entries;  // object ids
    std::vector<int> queue; // object ids, in the order taken
    // The tray: the types in the order they entered it, their counts by level.
    std::vector<std::string> trayTypes;
    std::vector<std::vector<int>> trayCounts;
    int slot = -1; // the layout slot being edited, -1 outside a slot's edit
    int pressedId = -1;
    bool dragging = false;
    SortBuildingTray* tray = nullptr; // one reference
};

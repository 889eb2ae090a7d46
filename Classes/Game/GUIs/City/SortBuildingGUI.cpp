/*
 * Runs one editing session over the player's building list. Starting a slot lifts the buildings
 * off the map and then puts them at their layout cells or parks them in the tray; taps and drags
 * bring them back one at a time; saving or cancelling ends the session and applies a layout. The
 * editor owns the tray layer, which sends its button and slot events back to the editor singleton.
 * Counts by type and level, the id queue and the -20 cell together describe what is parked, so
 * they have to change together, followed by updateScrollView to bring the slots in line.
 */
#include "Game/GUIs/City/SortBuildingGUI.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/BaseLayouts.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/City/ListMapBuildingGUI.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/DefenseObject.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/nodes/Layer.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/ORVOGUIObject.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

#include <algorithm>

namespace {

constexpr int kGameScreen = 2;
constexpr int kTrayZ = 2;
// The four button tags start at 1 because onButton uses 0 for a sender that is not a button.
constexpr int kSaveTag = 1;
constexpr int kRemoveAllTag = 2;
constexpr int kCancelTag = 3;
constexpr int kEraseTag = 4;
// Slot i carries tag 100 + i, so slot 3 has 103 and stays clear of the four button tags.
constexpr int kFirstSlotTag = 100;
// Looked up among the children of one slot button, so it does not clash with the tag of slot 42,
// which is also 142.
constexpr int kCountTag = 142;
constexpr float kSlotWidth = 110;
constexpr const char* kModeKey = "XMODE_";
constexpr const char* kDirectionKey = "XDIR_";
// Building codes whose mode and direction are stored per layout slot; needSaveMode compares
// against this list.
const char* const kModeTypes[] = {"DEF_6", "DEF_7", "DEF_9", "DEF_10", "TRA_6", "TRA_7", "DEF_11"};

GameDataMgr* data() { return GameDataMgr::getInstance(); }
CityMap* cityMap() { return MapMgr::getInstance()->getCityMap(); }
engine::UserDefault* defaults() { return engine::UserDefault::getInstance(); }

// For slot 2, building 37 and the mode key, the text handed to userKey is "2XMODE_37_". Changing
// this format would orphan the values already stored.
std::string modeKey(int slot, int id, const char* key) {
    return BaseLayouts::userKey(std::to_string(slot) + key + std::to_string(id) + "_");
}

std::string eraseText() {
    return localizedText("L_ERASE") + localizedText(GameDataMgr::isEraseMode ? "L_ON" : "L_OFF");
}

} // namespace

// The tray on the game screen: the layout "queue_building.json", its four buttons and one slot
// button per group, named "tray_slot_<n>".
class SortBuildingTray : public engine::Layer {
public:
    static SortBuildingTray* create() { return engine::create<SortBuildingTray>(); }
    // An unreadable layout still gives a valid tray with a null root. The methods that use root
    // check it, so the editor keeps working without a visible tray.
    bool init() override {
        if (!engine::Layer::init()) return false;
        root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(SortBuildingGUI::kLayoutFile);
        if (!root) {
            engine::log("the layout editor's tray %s cannot be read", SortBuildingGUI::kLayoutFile);
            return true;
        }
        auto* layer = CustomExt::UILayer::create();
        layer->addWidget(root);
        addChild(layer);
        wire("edit_later", kSaveTag);
        wire("remove_all", kRemoveAllTag);
        wire("cancel", kCancelTag);
        wire("erase_mode", kEraseTag);
        return true;
    }
    std::string typeName() const override { return "SortBuildingTray"; }

    // Slot buttons are pooled: they are created when the groups outnumber them, reused by index on
    // later calls, and hidden rather than destroyed when there are fewer groups.
    void refresh(const std::vector<SortBuildingGUI::Group>& groups) {
        CustomExt::UIWidget* strip = root ? layout_widgets::find(root, "scrollview") : nullptr;
        if (!strip) return;
        for (size_t i = 0; i < groups.size(); ++i) {
            if (i >= slots.size()) {
                fr::Button* b = fr::Button::createWithPicture("", "sort_building/slot.png");
                // The pack's own button picture where the slot's is missing, so the slot can be seen.
                if (!b) b = fr::Button::createWithPicture("", "tarn_gui/NewProject/img/btn_common.png");
                if (!b) return;
                b->setName("tray_slot_" + std::to_string(i));
                b->setTag(kFirstSlotTag + static_cast<int>(i));
                // Centres the slot in its 110-wide column: slot 0 sits at x = 55, slot 1 at 165.
                b->setPosition(engine::Vec2(kSlotWidth * (static_cast<float>(i) + 0.5f), strip->getSize().height / 2));
                b->addTargetWithActionForControlEvents(this, control_selector(SortBuildingTray::onSlotDown),
                                                       engine::CONTROL_EVENT_TOUCH_DOWN);
                b->addTargetWithActionForControlEvents(this, control_selector(SortBuildingTray::onSlotUp),
                                                       engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
                strip->getRenderer()->addChild(b);
                slots.push_back(b);
            }
            slots[i]->setVisible(true);
            // The count, replacing the slot's previous one.
            slots[i]->removeChildByTag(kCountTag);
            if (LabelBM* count = LabelBM::create("x" + std::to_string(groups[i].count), FONT_TYPE_0, 0,
                                                 engine::TextHAlignment::CENTER)) {
                const engine::Size size = slots[i]->getContentSize();
                count->setPosition(engine::Vec2(size.width - count->getContentSize().width / 2 - 2 * BORDER_SIZE,
                                                size.height - count->getContentSize().height / 2 - BORDER_SIZE));
                slots[i]->addChild(count, 1, kCountTag);
            }
            // New slots start at -1, meaning no building, until updateScrollView assigns their
            // ids.
            slotIds.resize(slots.size(), -1);
        }
        for (size_t i = groups.size(); i < slots.size(); ++i) slots[i]->setVisible(false);
    }
    // Grows the list itself, because refresh may have returned before making a slot for this
    // index.
    void setSlotBuilding(size_t i, int id) {
        if (i >= slotIds.size()) slotIds.resize(i + 1, -1);
        slotIds[i] = id;
    }
    void setEraseLabel(const std::string& text) {
        if (root) layout_widgets::setLabel(root, "L_ERASE", text);
    }
    CustomExt::UIWidget* getRoot() const { return root; }

private:
    void wire(const char* name, int tag) {
        fr::Button* button = layout_widgets::hostedButton(root, name);
        if (!button) return;
        button->setTag(tag);
        button->addTargetWithActionForControlEvents(this, control_selector(SortBuildingTray::onButton),
                                                    engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    // Turns the button's tag back into an index, 103 into 3, and returns that slot's building id.
    // A foreign sender or an index out of range gives -1, which the callers treat as no building.
    int slotBuilding(engine::Ref* sender) const {
        auto* b = dynamic_cast<fr::Button*>(sender);
        const int i = b ? b->getTag() - kFirstSlotTag : -1;
        return i >= 0 && i < static_cast<int>(slotIds.size()) ? slotIds[i] : -1;
    }
    void onSlotDown(engine::Ref* sender, unsigned) {
        SortBuildingGUI* editor = SortBuildingGUI::getInstance();
        // The order matters: trayTouchBegan clears the pressed id, so the new press has to be
        // recorded after it.
        editor->trayTouchBegan();
        editor->pressSlot(slotBuilding(sender));
    }
    // A tap on a slot (a finger that never left the tray) takes its building out as a drag would:
    // the desktop's pointer cannot hand one drag from the tray to the map.
    void onSlotUp(engine::Ref* sender, unsigned) {
        const int id = slotBuilding(sender);
        if (id > 0) SortBuildingGUI::getInstance()->selectBuilding(id);
    }
    void onButton(engine::Ref* sender, unsigned) {
        auto* b = dynamic_cast<fr::Button*>(sender);
        SortBuildingGUI* editor = SortBuildingGUI::getInstance();
        switch (b ? b->getTag() : 0) {
        case kSaveTag: behindClouds(callfunc_selector(SortBuildingTray::save)); break;
        case kRemoveAllTag: askRemoveAll(); break;
        case kCancelTag: behindClouds(callfunc_selector(SortBuildingTray::cancel)); break;
        case kEraseTag: editor->eraseMode(); break;
        default: break;
        }
    }
    // The change runs once the clouds have met, and they open again after it.
    void behindClouds(engine::SEL_CallFunc step) {
        // Holds a reference for the length of this call, since the step can detach the tray from
        // its screen. When closeCurtain returns false the step is run directly, so the command is
        // not lost.
        engine::RefPtr<SortBuildingTray> keep(this);
        if (!CityHudView::get().closeCurtain(step, this)) (this->*step)();
    }
    void save() {
        // Requested before the save, so the curtain opens on the refused path too, where doSaveMap
        // returns early.
        CityHudView::get().openCurtain();
        SortBuildingGUI::getInstance()->doSaveMap();
    }
    void cancel() {
        CityHudView::get().openCurtain();
        SortBuildingGUI::getInstance()->doCancel();
    }
    // Hands removeAll over as a callback, so nothing is moved into the tray at this point.
    void askRemoveAll() {
        DialogsView& dialogs = DialogsView::get();
        dialogs.startDialog(nullptr, engine::CallFunc::create(this, callfunc_selector(SortBuildingTray::removeAll)),
                            "NOTIFY_TITLE", "REMOVE_ALL_BUILDING", true);
        dialogs.setAcceptLabel(localizedText("L_CONFIRM"));
    }
    void removeAll() { SortBuildingGUI::getInstance()->removeAll(); }
    CustomExt::UIWidget* root = nullptr;
    std::vector<fr::Button*> slots;
    std::vector<int> slotIds;
};

// Detaches the tray from a screen that may still show it, then gives back the reference taken in
// showTray.
SortBuildingGUI::~SortBuildingGUI() {
    if (tray) {
        tray->removeFromParentAndCleanup(true);
        tray->release();
    }
}

// Takes a snapshot of the ids placed at this moment. A building that joins the city later has no
// entry, so isIgnore leaves it alone until the mode is started again. The walkers are told just on
// the change into edit mode, not when an open editor is started anew.
void SortBuildingGUI::startSortMode(int sortMode) {
    mode = sortMode;
    entries.clear();
    queue.clear();
    for (const MapObject* object : GameDataMgr::getInstance()->getBuildingList())
        if (object->state != MapObject::kStateNotPlaced) entries.insert(object->id);
    const bool wasEditing = GameDataMgr::isEditMode;
    GameDataMgr::isEditMode = true;
    if (CityMgr* city = CityMgr::getCurInstance(); city && !wasEditing) city->updateWalkersForEditor(true);
}

// Clears the entries but not the queue, which leaveEditMode empties. The walkers are told just
// when edit mode was really on.
void SortBuildingGUI::endSortMode() {
    const bool wasEditing = GameDataMgr::isEditMode;
    GameDataMgr::isEditMode = false;
    entries.clear();
    if (CityMgr* city = CityMgr::getCurInstance(); city && wasEditing) city->updateWalkersForEditor(false);
}

// The order matters: object->id is read after isLeftOut has answered false.
bool SortBuildingGUI::isIgnore(const MapObject* object) const {
    return BaseLayouts::isLeftOut(object) || entries.count(object->id) == 0;
}

bool SortBuildingGUI::isInQueue(const MapObject* object) { return object && object->posX == kTrayCell; }

// An id already queued is ignored, so a building is not counted twice. Outside a slot's edit the
// method stops once the id is recorded: the object keeps its cells and no count changes. In a
// slot's edit the object leaves the map while it still has its old position, loses the map's
// selection, and is then moved to the tray cell.
void SortBuildingGUI::putToQueue(MapObject* object) {
    if (!object || std::find(queue.begin(), queue.end(), object->id) != queue.end()) return;
    queue.push_back(object->id);
    if (slot < 0) return;
    // One parked by an earlier layout is already off the map: it is only counted.
    if (!isInQueue(object)) {
        object->RemoveFromMapLogic();
        if (CityMap* map = cityMap(); map && map->getSelectedBuilding() == object) map->setSelectedBuilding(nullptr);
        object->setPosition(kTrayCell, kTrayCell);
    }
    countIn(object, 1);
}

// Adds `by` to the count for the building's type and level, opening a row for a type seen for the
// first time. A row has an element for each level from 0: a highest level of 20 gives 21 elements,
// one of 12 gives the minimum of 15. A level beyond the row extends it.
void SortBuildingGUI::countIn(const MapObject* building, int by) {
    auto type = std::find(trayTypes.begin(), trayTypes.end(), building->type);
    if (type == trayTypes.end()) {
        const int highest = JsonMgr::getInstance()->getMaxLevel(building->type);
        trayTypes.push_back(building->type);
        trayCounts.emplace_back(highest >= kCountLevels ? highest + 1 : kCountLevels, 0);
        type = trayTypes.end() - 1;
    }
    std::vector<int>& counts = trayCounts[type - trayTypes.begin()];
    if (building->level < 0) return;
    if (building->level >= static_cast<int>(counts.size())) counts.resize(building->level + 1, 0);
    // Held at 0, so taking out a building that was not counted cannot leave a negative count.
    counts[building->level] = std::max(0, counts[building->level] + by);
}

// An unknown type, a negative level and a level past the end of the row all give 0.
int SortBuildingGUI::countOf(const std::string& code, int level) const {
    const auto type = std::find(trayTypes.begin(), trayTypes.end(), code);
    if (type == trayTypes.end() || level < 0) return 0;
    const std::vector<int>& counts = trayCounts[type - trayTypes.begin()];
    return level < static_cast<int>(counts.size()) ? counts[level] : 0;
}

// Types come in the order they first entered the tray, levels ascending within each. A type whose
// counts fall to 0 yields no group but keeps its row, so it returns to the same place when one of
// its buildings is parked again.
std::vector<SortBuildingGUI::Group> SortBuildingGUI::groups() const {
    std::vector<Group> out;
    for (size_t t = 0; t < trayTypes.size(); ++t)
        for (size_t level = 0; level < trayCounts[t].size(); ++level)
            if (trayCounts[t][level] > 0) out.push_back({trayTypes[t], static_cast<int>(level), trayCounts[t][level]});
    return out;
}

// Slot i shows group i, so refresh and the id loop must work from the same list. Slots past the
// last group keep old ids, but refresh has hidden their buttons.
void SortBuildingGUI::updateScrollView() {
    const std::vector<Group> shown = groups();
    if (!tray) return;
    tray->refresh(shown);
    // Each slot's building: the first of its type and level in the tray.
    for (size_t i = 0; i < shown.size(); ++i)
        for (const MapObject* o : data()->getBuildingList())
            if (o->type == shown[i].code && o->level == shown[i].level && isInQueue(o)) {
                tray->setSlotBuilding(i, o->id);
                break;
            }
}

// The position is set before checkValid so that the new cells are the ones judged. On refusal
// during a slot's edit, putToQueue moves the building on to the tray cell.
void SortBuildingGUI::moveBuildingTo(MapObject* building, const GridPos& at) {
    building->setPosition(at.x, at.y);
    if (building->checkValid())
        building->addToMapLogic();
    else
        putToQueue(building);
}

void SortBuildingGUI::startSortMode(int editSlot, const std::vector<int>& ids, const std::vector<GridPos>& points) {
    // Comes first because it fills the entries that isIgnore reads below and empties the queue
    // that putToQueue fills.
    startSortMode(editSlot);
    slot = editSlot;
    // The counts must start empty: buildings still parked from an earlier layout are counted again
    // below.
    trayTypes.clear();
    trayCounts.clear();
    GameDataMgr::isEraseMode = false;
    if (CityMap* map = cityMap()) map->deselectBuilding();
    if (CityMgr* city = CityMgr::getCurInstance()) city->showAllCityGUI(false);
    const std::vector<MapObject*>& list = data()->getBuildingList();
    // Gives the defences the mode and direction stored for this slot. A slot without stored values
    // gets the current ones written to it on this first read.
    for (MapObject* o : list) {
        if (!needSaveMode(o->type)) continue;
        if (auto* defence = dynamic_cast<DefenseObject*>(o)) {
            defence->setMode(getXMode(slot, o->id, o->type, o->direction), false);
            defence->setDirect(getXDirect(slot, o->id, o->type, o->direction));
        }
    }
    // A separate pass lifts everything off before anything is placed. In a single pass, a building
    // whose new cells are still held by one later in the list would be refused and end up in the
    // tray. Those already at the tray cell are off the map and are skipped.
    for (MapObject* o : list)
        if (!isIgnore(o) && !isInQueue(o)) o->RemoveFromMapLogic();
    for (MapObject* o : list) {
        if (isIgnore(o)) continue;
        const auto found = std::find(ids.begin(), ids.end(), o->id);
        const size_t i = static_cast<size_t>(found - ids.begin());
        // `ids` and `points` are matched by index. With two ids and one point, the second id has
        // index 1, which is not below 1, so that building goes to the tray.
        if (found != ids.end() && i < points.size())
            moveBuildingTo(o, points[i]);
        else
            putToQueue(o);
    }
    if (tray) tray->setEraseLabel(eraseText());
    updateScrollView();
}

void SortBuildingGUI::showTray() {
    if (!tray) {
        tray = SortBuildingTray::create();
        if (!tray) return;
        // The editor's own reference keeps the layer alive when leaveEditMode takes it off the
        // screen, so the next edit can show the same one.
        tray->retain();
    }
    if (!tray->getParent())
        if (fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreen)) screen->addChild(tray, kTrayZ);
    tray->setEraseLabel(eraseText());
    updateScrollView();
}

CustomExt::UIWidget* SortBuildingGUI::getTrayRoot() const { return tray ? tray->getRoot() : nullptr; }

// Takes one parked building out and makes it the map's selected, moving object. An id that is
// unknown or no longer in the tray does nothing, so a repeated call for the same building does not
// lower the count twice.
void SortBuildingGUI::selectBuilding(int id) {
    MapObject* building = data()->getBuilding(id);
    if (!building || !isInQueue(building)) return;
    countIn(building, -1);
    queue.erase(std::remove(queue.begin(), queue.end(), id), queue.end());
    CityMap* map = cityMap();
    if (map) map->deselectBuilding();
    // A wall goes straight to a free cell, with no previous wall to sit beside. Other buildings
    // start at the fixed cell (20, 20), which may be occupied; the check below then marks the
    // position invalid.
    if (building->type == "WAL_1") {
        const GridPos at = data()->getAvaiablePositionOnMap(building, nullptr);
        building->setPosition(at.x, at.y);
        building->state = MapObject::kStateNotPlaced;
    } else {
        building->setPosition(kTakenCell, kTakenCell);
    }
    // Checked after the move and shared by the map and the building, so both hold the same answer.
    const bool valid = building->checkValid();
    if (map) {
        map->setSelectedBuilding(building);
        map->setLastPositionValid(valid);
    }
    building->setMoveState(valid ? 2 : 1);
    // Has to follow the move: the building is no longer at -20, so its slot gets the next parked
    // one of that group, or the group disappears.
    updateScrollView();
}

void SortBuildingGUI::trayTouchBegan() {
    pressedId = -1;
    dragging = false;
}

// With a tray height of 150 and building 37 pressed, y = 150 returns false and y = 151 starts the
// drag. Later moves return true at once, so the building is taken out a single time per touch.
bool SortBuildingGUI::trayTouchMoved(float y, float trayHeight) {
    if (dragging) return true;
    if (y <= trayHeight || pressedId <= 0) return false;
    dragging = true;
    selectBuilding(pressedId);
    return true;
}

// Continues a run of walls by taking the next queued object of the same code and level. Without a
// match the method ends with nothing selected, since the previous selection has already been
// dropped.
void SortBuildingGUI::findNewBuilding(const std::string& code, int level, MapObject* lastWall) {
    CityMap* map = MapMgr::getInstance()->getCityMap();
    if (!map) return;
    map->deselectBuilding();
    const auto queued = std::find_if(queue.begin(), queue.end(), [&](int id) {
        const MapObject* o = data()->getBuilding(id);
        return o && o->type == code && o->level == level;
    });
    if (queued == queue.end()) return;
    // Read before the erase, which invalidates the iterator. The search accepted only ids that
    // resolve to an object, so `next` is not null.
    MapObject* next = data()->getBuilding(*queued);
    queue.erase(queued);
    // Counts exist just for objects parked during a slot's edit; one queued outside it still has
    // its own cells and was not counted.
    if (slot >= 0 && isInQueue(next)) countIn(next, -1);
    const GridPos at = data()->getAvaiablePositionOnMap(next, lastWall);
    next->setPosition(at.x, at.y);
    next->state = MapObject::kStateNotPlaced;
    map->setSelectedBuilding(next);
    const bool valid = next->checkValid();
    next->setMoveState(valid ? 2 : 1);
    map->setLastPositionValid(valid);
    if (slot >= 0) updateScrollView();
}

// Drops the selection first, then parks the buildings one by one and refreshes the slots once at
// the end.
void SortBuildingGUI::removeAll() {
    if (CityMap* map = cityMap()) map->deselectBuilding();
    for (MapObject* o : data()->getBuildingList())
        if (!isIgnore(o) && !isInQueue(o)) putToQueue(o);
    updateScrollView();
}

void SortBuildingGUI::eraseMode() {
    GameDataMgr::isEraseMode = !GameDataMgr::isEraseMode;
    if (tray) tray->setEraseLabel(eraseText());
}

bool SortBuildingGUI::doSaveMap() {
    if (slot < 0) return false;
    if (CityMap* map = cityMap()) map->deselectBuilding();
    BaseLayouts* layouts = BaseLayouts::getInstance();
    // Copied because finishSort resets `slot` to -1, while the rest of the method still needs the
    // number.
    const int saved = slot;
    // A layout in use must have every building placed.
    if (layouts->isSlotInUse(saved)) {
        updateScrollView();
        if (getGroupCount() > 0) {
            DialogsView::get().popUpNotify(localizedText(kInUseCantSave), engine::Color3B(255, 255, 255));
            return false;
        }
    }
    // The picture, the positions and the modes are all taken before finishSort; saveAllMode in
    // particular does nothing once the slot is -1.
    ListMapBuildingGUI::getCurrentMapImg(saved);
    layouts->saveData(saved, BaseLayouts::getCurrentData());
    saveAllMode();
    finishSort();
    // Saving the clan slot in use applies that layout and ends here, without starting the city
    // mode again.
    if (BaseLayouts::isClanSlot(saved) && saved == layouts->curClanSlot()) {
        layouts->useMap(saved, true);
        return true;
    }
    const int main = layouts->curMainSlot();
    // With main slot 0, saving slot 2 passes false and puts the city back on layout 0; saving slot
    // 0 itself passes true.
    layouts->useMap(main, saved == main);
    ListMapBuildingGUI::startWithCityMode(true);
    return true;
}

// The session is closed before the main layout is applied, so its queue, counts and entries cannot
// mix with those of the layout being restored.
void SortBuildingGUI::doCancel() {
    if (CityMap* map = cityMap()) map->deselectBuilding();
    finishSort();
    BaseLayouts::getInstance()->useMap(BaseLayouts::getInstance()->curMainSlot(), false);
    ListMapBuildingGUI::startWithCityMode(true);
}

// Resets what a session holds except the slot number, which finishSort clears. It moves no
// building: those parked at -20 stay there until a layout is applied.
void SortBuildingGUI::leaveEditMode() {
    trayTypes.clear();
    trayCounts.clear();
    queue.clear();
    pressedId = -1;
    dragging = false;
    GameDataMgr::isEraseMode = false;
    endSortMode();
    if (CityMgr* city = CityMgr::getCurInstance()) city->showAllCityGUI(true);
    // Detached without cleanup and still referenced by the editor, ready for showTray to attach
    // again.
    if (tray) tray->removeFromParentAndCleanup(false);
}

void SortBuildingGUI::finishSort() {
    leaveEditMode();
    slot = -1;
}

bool SortBuildingGUI::needSaveMode(const std::string& code) {
    return std::any_of(std::begin(kModeTypes), std::end(kModeTypes), [&](const char* t) { return code == t; });
}

// Writes mode and direction as a pair and flushes, so both are stored before the call returns.
void SortBuildingGUI::changeMode(int layoutSlot, int id, const std::string& code, int direction) {
    defaults()->setStringForKey(modeKey(layoutSlot, id, kModeKey).c_str(), code);
    defaults()->setIntegerForKey(modeKey(layoutSlot, id, kDirectionKey).c_str(), direction);
    defaults()->flush();
}

// Reading can write: when no mode is stored, the given code and direction are both saved and the
// code is returned.
std::string SortBuildingGUI::getXMode(int layoutSlot, int id, const std::string& code, int direction) {
    const std::string stored = defaults()->getStringForKey(modeKey(layoutSlot, id, kModeKey).c_str(), "");
    if (!stored.empty()) return stored;
    changeMode(layoutSlot, id, code, direction);
    return code;
}

int SortBuildingGUI::getXDirect(int layoutSlot, int id, const std::string& code, int direction) {
    // -1 marks a missing direction, so it cannot serve as a stored one. A missing value saves the
    // given code as well, replacing the slot's stored mode.
    const int stored = defaults()->getIntegerForKey(modeKey(layoutSlot, id, kDirectionKey).c_str(), -1);
    if (stored != -1) return stored;
    changeMode(layoutSlot, id, code, direction);
    return direction;
}

// Leaves the stored mode untouched, unlike changeMode.
void SortBuildingGUI::changeDirect(int layoutSlot, int id, int direction) {
    defaults()->setIntegerForKey(modeKey(layoutSlot, id, kDirectionKey).c_str(), direction);
    defaults()->flush();
}

// Walks the whole building list rather than the entries, so buildings waiting in the tray have
// their modes saved too.
void SortBuildingGUI::saveAllMode(int layoutSlot) {
    for (const MapObject* o : data()->getBuildingList())
        if (needSaveMode(o->type)) changeMode(layoutSlot, o->id, o->type, o->direction);
}

void SortBuildingGUI::saveAllMode() const {
    if (slot >= 0) saveAllMode(slot);
}

/*
 * Moves building arrangements between the live city, the stored defaults and the server. A layout
 * is three parallel lists, written as text by the codec and compared as text before a save, so an
 * unchanged one is neither written nor sent. Using a slot lays it out through the editor and
 * queues the use; the answer takes the oldest use from the queue and either stores the slot as the
 * one in use or lays the former one out again. Hence the stored slot in use must not change before
 * the answer.
 */
#include "Game/City/BaseLayouts.h"

#include "Engine/Utility/Utility.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/DataBaseHouse.h"
#include "Game/Data/GameState.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/LayoutEditorView.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>

namespace layout_codec {

std::string writeList(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += std::to_string(v) + ",";
    return out;
}

bool readList(const std::string& text, std::vector<int>* out) {
    // Emptied first, so the caller's old numbers never mix in; after a false it may still hold the
    // numbers read before the bad piece.
    out->clear();
    for (const std::string& piece : Utility::split(text, ',')) {
        if (piece.empty()) continue;
        int value = 0;
        const char* last = piece.data() + piece.size();
        const auto [at, error] = std::from_chars(piece.data(), last, value);
        // The whole piece must be used up: "12a" stops early and fails, and so does " 12", since
        // from_chars skips no blanks. A number too large for an int fails as well.
        if (error != std::errc() || at != last) return false;
        out->push_back(value);
    }
    return true;
}

BaseLayout decode(const std::string& ids, const std::string& xs, const std::string& ys) {
    BaseLayout layout;
    std::vector<int> x, y;
    // Equal lengths are what lets the loop below pair the lists by index.
    if (!readList(ids, &layout.ids) || !readList(xs, &x) || !readList(ys, &y) || x.size() != layout.ids.size() ||
        y.size() != layout.ids.size()) {
        engine::log("a stored layout does not read (%zu ids): it is taken as empty", layout.ids.size());
        return {};
    }
    for (size_t i = 0; i < x.size(); ++i) layout.points.push_back({x[i], y[i]});
    return layout;
}

Lists encode(const BaseLayout& layout) {
    std::vector<int> x, y;
    for (const GridPos& p : layout.points) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    // Ids 4 and 9 at (1, 2) and (3, 5) give "4,9,", "1,3," and "2,5,".
    return {writeList(layout.ids), writeList(x), writeList(y)};
}

} // namespace layout_codec

namespace {

engine::UserDefault* defaults() { return engine::UserDefault::getInstance(); }

int storedSlot(const char* key, int fallback, bool writeMissing) {
    const std::string k = BaseLayouts::userKey(key);
    // No slot is negative, so -1 can stand for a key that was never stored.
    const int missing = -1;
    const int slot = defaults()->getIntegerForKey(k.c_str(), missing);
    if (slot != missing) return slot;
    if (writeMissing) {
        defaults()->setIntegerForKey(k.c_str(), fallback);
        defaults()->flush();
    }
    return fallback;
}

// Both must hold: the game is not on the war map, and the edit was not started from there.
bool isOwnCityUse() { return GameDataMgr::gameState != GameState::kClanWarMap && !BaseLayouts::isClanWarMap; }

} // namespace

bool BaseLayouts::isClanWarMap = false;
ENGINE_RESETS_TO_START(BaseLayouts::isClanWarMap);

bool BaseLayouts::isIgnoredKind(const std::string& code, int state) {
    const std::string prefix = Utility::getObjectType(code);
    if (prefix == "OBS" || prefix == "ROS") return true;
    return prefix == "CLC" && state == MapObject::kStateRuined;
}

bool BaseLayouts::isLeftOut(const MapObject* object) {
    return !object || object->state == MapObject::kStateNotPlaced || isIgnoredKind(object->type, object->state);
}

std::string BaseLayouts::userKey(const std::string& key) { return GameDataMgr::getKeyThenUser(key); }

int BaseLayouts::curMainSlot(bool writeMissing) const {
    const int slot = storedSlot(kCurMainKey, 0, writeMissing);
    // A stored number of the other camp or outside the slots reads as 0; the stored value itself
    // is left as it is.
    return slot >= 0 && slot < kFirstClanSlot ? slot : 0;
}

int BaseLayouts::curClanSlot(bool writeMissing) const {
    const int slot = storedSlot(kCurClanKey, kFirstClanSlot, writeMissing);
    return slot >= kFirstClanSlot && slot < kSlots ? slot : kFirstClanSlot;
}

BaseLayout BaseLayouts::getCurrentData() {
    BaseLayout layout;
    const LayoutEditorView& editor = LayoutEditorView::get();
    for (const MapObject* o : GameDataMgr::getInstance()->getBuildingList()) {
        // A building in the editor's tray has no place at the moment, so its position must not
        // enter the layout.
        if (isLeftOut(o) || editor.isInQueue(o)) continue;
        layout.ids.push_back(o->id);
        layout.points.push_back({o->posX, o->posY});
    }
    return layout;
}

BaseLayout BaseLayouts::getCacheData(int slot) const {
    if (!isSlot(slot)) return {};
    int read = slot;
    // This lets a war base that was never arranged start from the home city's layout. Other empty
    // slots stay empty, and a main slot is never redirected.
    if (slot == curClanSlot() && !hasStored(slot)) read = curMainSlot();
    return layout_codec::decode(defaults()->getStringForKey(slotKey(read, kIdsKey).c_str(), ""),
                                defaults()->getStringForKey(slotKey(read, kXsKey).c_str(), ""),
                                defaults()->getStringForKey(slotKey(read, kYsKey).c_str(), ""));
}

bool BaseLayouts::hasStored(int slot) const {
    return isSlot(slot) && !defaults()->getStringForKey(slotKey(slot, kIdsKey).c_str(), "").empty();
}

BaseLayout BaseLayouts::getDataMap(int slot) const {
    // The stored copy of the slot in use can lag behind the city, so the buildings themselves are
    // read while the player is at home.
    if (slot == curMainSlot() && GameDataMgr::gameState == GameState::kOwnCity && !isClanWarMap)
        return getCurrentData();
    return getCacheData(slot);
}

void BaseLayouts::saveData(int slot, const std::string& ids, const std::string& xs, const std::string& ys) {
    if (!isSlot(slot)) return;
    const bool same = defaults()->getStringForKey(slotKey(slot, kIdsKey).c_str(), "") == ids &&
                      defaults()->getStringForKey(slotKey(slot, kXsKey).c_str(), "") == xs &&
                      defaults()->getStringForKey(slotKey(slot, kYsKey).c_str(), "") == ys;
    if (!same) saveDataNoCheck(slot, ids, xs, ys);
}

void BaseLayouts::saveDataNoCheck(int slot, const std::string& ids, const std::string& xs, const std::string& ys) {
    if (!isSlot(slot)) return;
    defaults()->setStringForKey(slotKey(slot, kIdsKey).c_str(), ids);
    defaults()->setStringForKey(slotKey(slot, kXsKey).c_str(), xs);
    defaults()->setStringForKey(slotKey(slot, kYsKey).c_str(), ys);
    defaults()->flush();
    engine::log("SAVE MAP Y: %s", ys.c_str());
    ++saves;
    // The server takes the position within the camp and the camp apart: slot 4 goes out as
    // position 1 of camp 1.
    ServerCommunication::getInstance()->sendSaveMap(slot % kSlotsPerCamp, ids + "|" + xs + "|" + ys, campOf(slot));
}

void BaseLayouts::saveData(int slot, const BaseLayout& layout) {
    const layout_codec::Lists lists = layout_codec::encode(layout);
    saveData(slot, lists.ids, lists.xs, lists.ys);
}

void BaseLayouts::saveData(int slot, const std::vector<DataBaseHouse>& houses) {
    BaseLayout layout;
    for (const DataBaseHouse& h : houses) {
        layout.ids.push_back(h.id);
        layout.points.push_back({h.x, h.y});
    }
    saveData(slot, layout);
}

void BaseLayouts::saveCurrentData() {
    // Read once, so the thumbnail, the layout and the modes all go to the same slot.
    const int slot = curMainSlot();
    LayoutEditorView::get().takeThumbnail(slot);
    saveData(slot, getCurrentData());
    LayoutEditorView::get().saveModes(slot);
}

bool BaseLayouts::checkValidMap(const BaseLayout& layout, int camp) const {
    if (layout.points.size() != layout.ids.size()) return false;
    if (camp == kClanCamp) {
        // For the war base just the presence of each id is checked, not the places or overlaps.
        // Ids beyond the needed ones do no harm.
        const std::set<int> ids(layout.ids.begin(), layout.ids.end());
        for (int id : ClanWarMgr::getInstance()->layoutWarBaseIds())
            if (!ids.count(id)) return false;
        return true;
    }
    std::map<int, GridPos> placeOf;
    // If an id comes twice, the later point counts.
    for (size_t i = 0; i < layout.ids.size(); ++i) placeOf[layout.ids[i]] = layout.points[i];
    // One counter per grid cell, all starting at 0; cell (2, 3) is number 2 * 44 + 3 = 91.
    std::array<int, kGridSize * kGridSize> cells{};
    for (const MapObject* o : GameDataMgr::getInstance()->getBuildingList()) {
        const bool ignored = isLeftOut(o);
        GridPos at{o->posX, o->posY};
        if (!ignored) {
            const auto found = placeOf.find(o->id);
            // A building of the city that the layout does not know, such as one built after it was
            // saved, makes the layout unusable.
            if (found == placeOf.end()) return false;
            at = found->second;
        }
        for (int x = at.x; x < at.x + o->width; ++x)
            for (int y = at.y; y < at.y + o->height; ++y) {
                // A stored place off the grid is damaged data; a left-alone object's own cells off
                // the grid are not the layout's to judge.
                if (x < 0 || y < 0 || x >= kGridSize || y >= kGridSize) {
                    if (ignored) continue;
                    return false;
                }
                // A second object on a cell ends the check. Obstacles are counted at their live
                // place, so a layout that puts a building on one is refused too.
                if (++cells[x * kGridSize + y] >= 2) return false;
            }
    }
    return true;
}

void BaseLayouts::applyStored(int slot, bool* cancelled) {
    LayoutEditorView& editor = LayoutEditorView::get();
    const BaseLayout layout = getCacheData(slot);
    *cancelled = isClanSlot(slot) && isOwnCityUse();
    // The sort has to be started before it can be cancelled or finished below; an empty layout
    // starts none, as it would clear the city.
    if (layout.size() > 0) editor.startSortMode(slot, layout.ids, layout.points);
    if (*cancelled)
        editor.doCancel();
    else if (layout.size() > 0)
        editor.finishSort();
}

bool BaseLayouts::useMap(int slot, bool send) {
    if (!isSlot(slot)) {
        engine::log("layout slot %d does not exist", slot);
        return false;
    }
    LayoutEditorView& editor = LayoutEditorView::get();
    const BaseLayout layout = getCacheData(slot);
    // A slot without a layout would send every building to the tray: the city stays as it is.
    const bool empty = layout.size() == 0;
    if (empty)
        engine::log("layout %d is empty: the city keeps its arrangement", slot);
    else
        editor.startSortMode(slot, layout.ids, layout.points);
    // Worked out before sending and kept with the use, because the game state may be another one
    // when the answer comes.
    const bool cancelled = isClanSlot(slot) && isOwnCityUse();
    if (send) {
        // Queued before the request goes out, so the answer finds its use however soon it arrives.
        // Each request needs exactly one entry, or later answers would be matched to the wrong
        // slot.
        pending.push_back({slot, cancelled});
        ServerCommunication::getInstance()->sendEditMap(campOf(slot));
    }
    if (cancelled)
        editor.doCancel();
    else if (!empty)
        editor.finishSort();
    // True says that the slot exists; an empty layout gives true as well, though nothing was
    // moved.
    return true;
}

void BaseLayouts::onResortMap(int code) {
    if (pending.empty()) {
        engine::log("a layout answer (%d) with no layout use waiting is dropped", code);
        return;
    }
    // Copied, not referenced, since pop_front destroys the entry.
    const Pending use = pending.front();
    pending.pop_front();
    bool cancelled = use.cancelled;
    if (code != 0) {
        // The slot in use is still the one from before the request. If slot 2 was tried while 0 is
        // in use and is refused, slot 0 is laid out again.
        const int inUse = isClanSlot(use.slot) ? curClanSlot() : curMainSlot();
        engine::log("layout %d refused (%d): layout %d is put back", use.slot, code, inUse);
        // This overwrites cancelled, so closing the list below depends on how the layout was put
        // back, not on the refused use.
        applyStored(inUse, &cancelled);
    } else {
        // Stored just on a yes, under the key of the slot's own camp, so the other camp's slot in
        // use stays.
        defaults()->setIntegerForKey(userKey(isClanSlot(use.slot) ? kCurClanKey : kCurMainKey).c_str(), use.slot);
        defaults()->flush();
    }
    if (!cancelled) LayoutEditorView::get().closeLayoutList();
}

int BaseLayouts::onGetDataMap(const std::vector<std::string>& texts, int camp) {
    if (camp != kMainCamp && camp != kClanCamp) {
        engine::log("layouts of camp %d do not exist: dropped", camp);
        return 0;
    }
    int stored = 0;
    // Texts past the third are ignored, as they would run into the next camp's slots.
    for (size_t position = 0; position < texts.size() && position < kSlotsPerCamp; ++position) {
        const std::string& text = texts[position];
        const std::vector<std::string> parts = Utility::split(text, '|');
        if (parts.size() < 3) continue;
        // Lists that do not read are not stored over a good copy.
        const BaseLayout layout = layout_codec::decode(parts[0], parts[1], parts[2]);
        // An unreadable layout and an empty one both decode to no ids; the id text tells them
        // apart. "4,x," is skipped, while an empty id list passes.
        if (layout.size() == 0 && !parts[0].empty()) continue;
        // Position 1 of camp 1 is slot 1 + 3 * 1 = 4. A skipped text leaves its slot untouched and
        // does not shift those after it.
        saveData(static_cast<int>(position) + kSlotsPerCamp * camp, parts[0], parts[1], parts[2]);
        ++stored;
    }
    LayoutEditorView::get().markNoLayouts(stored == 0);
    return stored;
}

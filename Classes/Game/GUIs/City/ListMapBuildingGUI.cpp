/*
 * Runs the saved-layout dialog: it opens on one of two camp tabs, shows a thumbnail for each slot,
 * and edits, copies or uses the selected one. startWithCityMode leads to startDialog, which resets
 * the buttons, shows a tab and marks layouts that fail the check. Touches reach selectMap, whose
 * meaning depends on copyMode: normally it changes selectedSlot, in copy mode it names the target
 * while selectedSlot stays the source. Layout data is read and written through BaseLayouts, and
 * pictures are files in the writable folder. Editing and using wait for the curtain to close when
 * it can.
 */
#include "Game/GUIs/City/ListMapBuildingGUI.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/City/CityMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "widgets/UIWidget.h"

namespace {

using namespace layout_widgets;

// Slot buttons carry 200 plus their slot, so tag 204 is slot 4. This keeps them apart from the
// command tags 0 to 6.
constexpr int kFirstSlotTag = 200;
const char* const kInUseMark = "L_USING";

BaseLayouts* layouts() { return BaseLayouts::getInstance(); }
bool inWarMap() { return GameDataMgr::gameState == GameState::kClanWarMap; }
std::string writablePath(const std::string& name) { return engine::FileUtils::getInstance()->getWritablePath() + name; }

// The camp's packaged picture when the slot has no thumbnail.
std::string defaultThumbnail(int slot) {
    return "tarn_gui/NewProject/unpack/SXMap/" + std::to_string(BaseLayouts::campOf(slot)) + ".png";
}

// Does nothing when the source slot has no picture file.
void copyThumbnail(int from, int to) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string source = writablePath(ListMapBuildingGUI::thumbnailName(from));
    if (!files->isFileExist(source)) return;
    // The cache is keyed by the full path, so without this the next sprite made from the file
    // would still show the old picture.
    engine::TextureCache::getInstance()->removeTextureForKey(writablePath(ListMapBuildingGUI::thumbnailName(to)));
    files->writeStringToFile(files->getDataFromFile(source), writablePath(ListMapBuildingGUI::thumbnailName(to)));
}

} // namespace

int ListMapBuildingGUI::saves = 0;
ENGINE_RESETS_TO_START(ListMapBuildingGUI::saves);
int ListMapBuildingGUI::openings = 0;
bool ListMapBuildingGUI::openedForCity = false;
ENGINE_RESETS_TO_START(ListMapBuildingGUI::openings);
ENGINE_RESETS_TO_START(ListMapBuildingGUI::openedForCity);
int ListMapBuildingGUI::campMode = 0;
ENGINE_RESETS_TO_START(ListMapBuildingGUI::campMode);

// Only saves made through here are counted; doEditMap calls the store directly.
void ListMapBuildingGUI::saveCurrentData() {
    ++saves;
    layouts()->saveCurrentData();
}

// The user key in the name keeps the pictures of different accounts on one device apart.
std::string ListMapBuildingGUI::thumbnailName(int slot) {
    return "map_" + std::to_string(slot) + BaseLayouts::userKey("") + ".png";
}

void ListMapBuildingGUI::getCurrentMapImg(int slot) {
    CityMap* map = MapMgr::getInstance()->getCityMap();
    // Without a city map there is nothing to draw, and a bad slot number would leave a stray file.
    if (!map || !BaseLayouts::isSlot(slot)) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::RefPtr<engine::RenderTexture> picture(engine::RenderTexture::create(
        static_cast<int>(win.width), static_cast<int>(win.height), engine::Texture2D::PixelFormat::RGBA8888));
    if (!picture) return;
    picture->begin();
    // Only the map node is drawn, so the panels and this dialog stay out of the picture.
    picture->drawNode(map);
    picture->end();
    const std::string name = thumbnailName(slot);
    if (!picture->saveToFile(name, engine::RenderTexture::ImageFormat::PNG))
        engine::log("the thumbnail %s cannot be written", name.c_str());
    // saveToFile is given the bare name, but sprites load by the full path, so that is the key to
    // drop.
    engine::TextureCache::getInstance()->removeTextureForKey(writablePath(name));
}

void ListMapBuildingGUI::startWithCityMode(bool cityMode) {
    // Counted before the dialog is made, so an opening that fails to build its list is counted
    // too.
    ++openings;
    openedForCity = cityMode;
    engine::log("saved layouts opened for %s", cityMode ? "the home city" : "the clan war");
    ListMapBuildingGUI* list = getInstance();
    if (!list) return;
    list->startDialog();
    setShown(list->root, "main_camp_btn", !cityMode);
    setShown(list->root, "clan_camp_btn", !cityMode);
    // campMode may still be 1 from an earlier opening. With both tab buttons hidden the player
    // could not leave the clan tab, so the main one is forced.
    if (cityMode) list->showMainCamp();
}

bool ListMapBuildingGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    const std::pair<const char*, int> buttons[] = {{"close", kCloseTag},
                                                   {"main_camp_btn", kMainTabTag},
                                                   {"clan_camp_btn", kClanTabTag},
                                                   {"edit", kEditTag},
                                                   {"copy", kCopyTag},
                                                   {"use", kUseTag},
                                                   {"cancel", kCancelTag}};
    // All seven buttons share one handler, which tells them apart by tag.
    for (const auto& [name, tag] : buttons)
        wireButton(root, name, tag, control_selector(ListMapBuildingGUI::onButtonClick));
    for (int slot = 0; slot < BaseLayouts::kSlots; ++slot) {
        const std::string name = "map_" + std::to_string(slot);
        // selectMap shows the selection through the button's scale, so the touch zoom is turned
        // off to leave that scale alone.
        if (fr::Button* b = wireButton(root, name, kFirstSlotTag + slot,
                                       control_selector(ListMapBuildingGUI::selectMap)))
            b->setZoomOnTouchDown(false);
        CustomExt::UIWidget* w = find(root, name);
        // The caption counts within the camp: its first slot gets no numeral, the second "I", the
        // third "II".
        setLabel(w, "L_MAP_OBJ", localizedText("L_MAP_OBJ") + std::string(slot % BaseLayouts::kSlotsPerCamp, 'I'));
    }
    return true;
}

fr::Button* ListMapBuildingGUI::slotButton(int slot) const { return hostedButton(root, "map_" + std::to_string(slot)); }

void ListMapBuildingGUI::setEnabled(const char* name, bool enabled) {
    if (fr::Button* b = hostedButton(root, name)) b->setEnabled(enabled);
}

// May be called again while the dialog is open. copyMode has to be cleared before a tab is shown,
// because the tabs select their slot in use only outside copy mode.
void ListMapBuildingGUI::startDialog() {
    for (const char* name : {"edit", "copy", "use"}) setShown(root, name, true);
    setShown(root, "cancel", false);
    copyMode = false;
    BaseLayouts::isClanWarMap = false;
    BaseLayouts* store = layouts();
    store->curMainSlot(true);
    // An empty clan slot in use reads the main camp's layout: its picture is the main one's too.
    const int clanSlot = store->curClanSlot();
    if (!store->hasStored(clanSlot)) copyThumbnail(store->curMainSlot(), clanSlot);
    // A dialog that already has a parent is only refreshed, not added a second time.
    if (!getParent()) BasePopupDialog::startDialog();
    if (campMode == 1) {
        showClanCamp();
    } else {
        // The slot in use gets a fresh picture of the live city first, since showMainCamp then
        // loads the pictures through updateData.
        if (!inWarMap()) getCurrentMapImg(store->curMainSlot());
        showMainCamp();
    }
    for (int slot = 0; slot < BaseLayouts::kSlots; ++slot) {
        const BaseLayout layout = store->getDataMap(slot);
        // An empty layout counts as not valid but gets no warning below; only one with buildings
        // that fails its camp's check does.
        valid[slot] = layout.size() > 0 && store->checkValidMap(layout, BaseLayouts::campOf(slot));
        fr::Button* b = slotButton(slot);
        if (!b) continue;
        // The old mark goes first, so reopening neither stacks marks nor keeps one on a repaired
        // layout.
        b->removeChildByTag(kWarningTag);
        if (layout.size() == 0 || valid[slot]) continue;
        if (engine::Sprite* warning = engine::Sprite::create(kWarningPicture)) {
            warning->setScale(0.5f);
            const engine::Size size = b->getContentSize();
            const engine::Size pic = warning->getContentSize();
            // At half scale a quarter of the picture's width is half of what is drawn: a picture
            // 80 wide is drawn 40 wide, and its centre sits 20 plus two borders from the right
            // edge.
            warning->setPosition(
                engine::Vec2(size.width - pic.width / 4 - 2 * BORDER_SIZE, 2 * BORDER_SIZE + pic.height / 4));
            b->addChild(warning, 2, kWarningTag);
        }
    }
}

void ListMapBuildingGUI::onButtonClick(engine::Ref* sender, unsigned) {
    auto* b = dynamic_cast<fr::Button*>(sender);
    // A sender that is not a button counts as a press on close.
    switch (b ? b->getTag() : kCloseTag) {
    case kMainTabTag: showMainCamp(); break;
    case kClanTabTag: showClanCamp(); break;
    case kEditTag: editMap(); break;
    case kCopyTag: copyMap(); break;
    case kUseTag: useMap(); break;
    case kCancelTag: cancelCopy(); break;
    default: closeDialog(); break;
    }
}

void ListMapBuildingGUI::selectMap(engine::Ref* sender, unsigned) {
    auto* b = dynamic_cast<fr::Button*>(sender);
    // Touches pass true, which lets them complete a copy; the selections made by the tabs pass
    // false and never do.
    if (b) selectMap(b->getTag() - kFirstSlotTag, true);
}

void ListMapBuildingGUI::showMainCamp() {
    setShown(root, "main_camp_panel", true);
    setShown(root, "clan_camp_panel", false);
    campMode = 0;
    const int slot = layouts()->curMainSlot(true);
    // In copy mode selectedSlot is the source, so changing tabs to reach a target in the other
    // camp must not replace it.
    if (!copyMode) selectMap(slot, false);
    updateData();
}

void ListMapBuildingGUI::showClanCamp() {
    const GameDataMgr* data = GameDataMgr::getInstance();
    const ClanWarMgr* war = ClanWarMgr::getInstance();
    // Both refusals end in showMainCamp, which also sets campMode back to 0, so the next opening
    // does not start on the refused tab.
    if (data->myInfo.clan.id <= 0) {
        CityMgr::getInstance()->showMessageBox("L_CLAN_WAR_PORTAL", "WORLD_MAP_NO_JOIN_CLAN");
        showMainCamp();
        return;
    }
    // Blocked only on a battle day with an opponent; an id of -1 stands for none.
    if (war->isBattleDay() && war->getOpponentClanId() != -1) {
        CityMgr::getInstance()->showMessageBox("thongbao", "NO_SORT_IN_WAR");
        showMainCamp();
        return;
    }
    setShown(root, "main_camp_panel", false);
    setShown(root, "clan_camp_panel", true);
    campMode = 1;
    const int slot = layouts()->curClanSlot(true);
    if (!copyMode) selectMap(slot, false);
    updateData();
}

void ListMapBuildingGUI::updateData() {
    BaseLayouts* store = layouts();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (int slot = 0; slot < BaseLayouts::kSlots; ++slot) {
        CustomExt::UIWidget* w = find(root, "map_" + std::to_string(slot));
        fr::Button* b = slotButton(slot);
        if (!w || !b) continue;
        // Each camp has its own slot in use, but there is one mark, so only the shown tab's slot
        // may claim it.
        const bool inUse = (slot == store->curMainSlot() && campMode == 0) ||
                           (slot == store->curClanSlot() && campMode == 1);
        // Only x changes; the mark keeps the height the layout file gave it.
        if (CustomExt::UIWidget* mark = find(root, kInUseMark); mark && inUse)
            mark->setPosition(engine::Vec2(w->getPosition().x, mark->getPosition().y));
        const std::string own = writablePath(thumbnailName(slot));
        engine::Sprite* picture = files->isFileExist(own) ? engine::Sprite::create(own) : nullptr;
        // Covers both a missing file and one that cannot be loaded.
        if (!picture) picture = engine::Sprite::create(defaultThumbnail(slot));
        // Removed by tag before the new one is added, or each refresh would pile another thumbnail
        // on the button.
        b->removeChildByTag(kThumbnailTag);
        if (!picture) continue;
        const engine::Size size = b->getContentSize();
        const engine::Size pic = picture->getContentSize();
        if (pic.width > 0 && pic.height > 0) {
            // Each axis is scaled by itself, so the picture fills the button even if its
            // proportions change. If BORDER_SIZE were 10, a button 214 wide would leave 200, and a
            // picture 400 wide would get 0.5.
            picture->setScaleX((size.width - 1.4f * BORDER_SIZE) / pic.width);
            picture->setScaleY((size.height - 1.4f * BORDER_SIZE) / pic.height);
        }
        picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        b->addChild(picture, 1, kThumbnailTag);
    }
}

bool ListMapBuildingGUI::isUseEnabled() const {
    const fr::Button* b = hostedButton(root, "use");
    return b && b->isEnabled();
}

void ListMapBuildingGUI::selectMap(int slot, bool confirm) {
    if (!BaseLayouts::isSlot(slot)) return;
    BaseLayouts* store = layouts();
    if (copyMode && confirm) {
        // A slot in use cannot be a copy target. Copy mode stays on after the notice, so the
        // player can touch another slot.
        if (store->isSlotInUse(slot)) {
            DialogsView::get().popUpNotify(localizedText("CANT_COPY_TO_CUR_MAP"), engine::Color3B(255, 255, 255));
            return;
        }
        // Ends copy mode but keeps selectedSlot, which the next lines still need as the source.
        // The selection stays on the source after the copy.
        cancelCopy();
        // The picture is copied before updateData, so the target's button shows it at once.
        copyThumbnail(selectedSlot, slot);
        updateData();
        store->saveData(slot, store->getDataMap(selectedSlot));
        return;
    }
    for (int s = 0; s < BaseLayouts::kSlots; ++s)
        if (fr::Button* b = slotButton(s)) {
            b->setColor(engine::Color3B(255, 255, 255));
            b->setScale(1.0f);
        }
    selectedSlot = slot;
    if (fr::Button* b = slotButton(slot)) {
        b->setScale(1.1f);
        // Blue for a slot in use, orange for any other.
        b->setColor(store->isSlotInUse(slot) ? engine::Color3B(84, 187, 247) : engine::Color3B(250, 150, 0));
    }
    const BaseLayout layout = store->getDataMap(slot);
    // From the war map only the clan camp's slots may be used or edited.
    const bool allowed = !inWarMap() || BaseLayouts::isClanSlot(slot);
    // Using needs a layout that passes its camp's check. Editing does not ask for that, so a
    // layout that fails can still be opened and corrected.
    setEnabled("use", allowed && store->checkValidMap(layout, BaseLayouts::campOf(slot)));
    // One building is enough to copy.
    setEnabled("copy", layout.size() >= 1);
    setEnabled("edit", allowed);
}

// Only prepares the choice; the copy itself happens in selectMap when a slot is touched.
void ListMapBuildingGUI::copyMap() {
    copyMode = true;
    // An arrow bobbing over every slot: the next one touched is the copy's target.
    for (int slot = 0; slot < BaseLayouts::kSlots; ++slot) {
        fr::Button* b = slotButton(slot);
        if (!b) continue;
        // Keeps one arrow per slot if copy mode is entered again.
        b->removeChildByTag(kArrowTag);
        engine::Sprite* arrow = engine::Sprite::create("arrow.png");
        if (!arrow) continue;
        arrow->setAnchorPoint(engine::Vec2(0.5f, 0));
        arrow->setScale(0.7f);
        const engine::Size size = b->getContentSize();
        arrow->setPosition(engine::Vec2(size.width / 2, size.height + 3 * BORDER_SIZE));
        // One round takes 0.8 seconds; the moves of -10 and +10 cancel out, so the arrow does not
        // drift however long it repeats.
        arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(0.2f, engine::Vec2(0, -10)), engine::ScaleTo::create(0.2f, 1, 0.8f),
             engine::ScaleTo::create(0.2f, 1, 1), engine::MoveBy::create(0.2f, engine::Vec2(0, 10))})));
        b->addChild(arrow, 3, kArrowTag);
    }
    for (const char* name : {"edit", "copy", "use"}) setShown(root, name, false);
    setShown(root, "cancel", true);
}

// Serves both the cancel button and a completed copy, and undoes the button changes of copyMap.
void ListMapBuildingGUI::cancelCopy() {
    copyMode = false;
    for (int slot = 0; slot < BaseLayouts::kSlots; ++slot)
        if (fr::Button* b = slotButton(slot)) b->removeChildByTag(kArrowTag);
    for (const char* name : {"edit", "copy", "use"}) setShown(root, name, true);
    setShown(root, "cancel", false);
}

void ListMapBuildingGUI::editMap() {
    // When the curtain does not take the callback, the step runs at once instead of being lost.
    if (!CityHudView::get().closeCurtain(callfunc_selector(ListMapBuildingGUI::doEditMap), this)) doEditMap();
}

void ListMapBuildingGUI::doEditMap() {
    // remove() below can drop the last other reference to this dialog, so one is held until the
    // method ends.
    engine::RefPtr<ListMapBuildingGUI> keep(this);
    BaseLayouts::isClanWarMap = false;
    if (MapMgr* maps = MapMgr::getInstance()) maps->setMapToCenter();
    BaseLayouts* store = layouts();
    // Read before the live city is stored, so the editor gets the layout as it stood in the store
    // up to now.
    const BaseLayout layout = store->getDataMap(selectedSlot);
    store->saveCurrentData();
    SortBuildingGUI* editor = SortBuildingGUI::getInstance();
    editor->startSortMode(selectedSlot, layout.ids, layout.points);
    editor->showTray();
    // The list goes before the curtain opens, so the player sees the editor and not the list.
    remove();
    CityHudView::get().openCurtain();
}

void ListMapBuildingGUI::useMap() {
    if (!CityHudView::get().closeCurtain(callfunc_selector(ListMapBuildingGUI::doUseMap), this)) doUseMap();
}

void ListMapBuildingGUI::doUseMap() {
    engine::RefPtr<ListMapBuildingGUI> keep(this);
    BaseLayouts* store = layouts();
    // Only in the player's own city is the live arrangement the one to keep. It is stored before
    // useMap puts the selected layout in its place.
    if (GameDataMgr::gameState == GameState::kOwnCity)
        store->saveData(store->curMainSlot(), BaseLayouts::getCurrentData());
    store->useMap(selectedSlot, true);
}

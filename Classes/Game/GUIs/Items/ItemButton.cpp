#include "Game/GUIs/Items/ItemButton.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Views/CityHudView.h"
#include "engine/nodes/Sprite.h"

namespace {
constexpr const char* kBackground = "kho_do/bg_item.png";
constexpr const char* kStoredBackground = "kho_do/bg_item_stored.png";
} // namespace

ItemButton* ItemButton::createButtonItem() { return engine::create<ItemButton>(); }

ItemButton* ItemButton::createButtonItemStored() {
    ItemButton* tile = engine::create<ItemButton>();
    if (tile) tile->stored = true;
    return tile;
}

void ItemButton::setButtonWith(const DataInventoryItem& shown, bool showCount, float scale) {
    item = shown;
    removeAllChildren();
    background = picture = nullptr;
    label = nullptr;
    // A missing picture is still a sprite (drawn as a box), so the tile keeps its size.
    background = engine::Sprite::create(stored ? kStoredBackground : kBackground);
    if (!background) background = engine::Sprite::create();
    if (background) {
        addChild(background);
        setContentSize(background->getContentSize());
    }
    picture = engine::Sprite::create("kho_do/" + item.getType(false) + ".png");
    if (picture) addChild(picture, 1);
    label = LabelBM::create("x" + std::to_string(item.count), FONT_TYPE_0);
    if (label) {
        label->setVisible(showCount);
        addChild(label, 2);
    }
    setScale(scale);
}

void ItemButton::flyToInventory() {
    if (GameDataMgr::gameState != GameState::kOwnCity) return;
    const engine::Size size = getContentSize();
    CityHudView::get().flyItemToRightPanel(&item, convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

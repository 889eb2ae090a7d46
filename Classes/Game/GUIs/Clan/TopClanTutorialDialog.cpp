/*
 * Leafs through a list of tutorial pictures, one per page. startDialog builds the layout once,
 * then goes back to the first page at every opening. page is the index into pictureUrls, and the
 * button states and the forward label are set from it on each move. Pictures and the placeholder
 * all go through updateImage, which keeps a single picture in pictureArea.
 */
#include "Game/GUIs/Clan/TopClanTutorialDialog.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TopClanImageLoader.h"
#include "Game/GUIs/Event/EventTutorial.h"
#include "Game/Map/MapMgr.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {
constexpr int kNextTag = 1;
constexpr int kPreviousTag = 2;
constexpr const char* kForwardPicture = "main/btn_member_list.png";
constexpr const char* kLastPicture = "main/btn_war_field.png";
} // namespace

bool TopClanTutorialDialog::init() {
    if (!BasePopupDialog::init()) return false;
    // Until the layout is built a picture that arrives still has its place.
    pictureArea = engine::Node::create();
    pictureArea->setName("pictureArea");
    addChild(pictureArea);
    return true;
}

void TopClanTutorialDialog::initGUI() {
    root = loadLayout(kLayoutFile);
    if (!root) return;
    if (CustomExt::UIWidget* panel = find(root, "panel_bg")) {
        pictureArea->removeFromParent();
        pictureArea = panel->getRenderer();
    }
    wireButton(root, "btn_exit", 0, control_selector(TopClanTutorialDialog::close));
    wireButton(root, "btn_next", kNextTag, control_selector(TopClanTutorialDialog::onNext));
    wireButton(root, "btn_previous", kPreviousTag, control_selector(TopClanTutorialDialog::onPrevious));
}

void TopClanTutorialDialog::startDialog() {
    if (!root) initGUI();
    initData();
    BasePopupDialog::startDialog();
}

void TopClanTutorialDialog::initData() {
    pictureUrls = TopClanMgr::getInstance()->tutorialUrls;
    EventTutorial::updateImgUrlListByLanguage(pictureUrls);
    page = 0;
    if (fr::Button* previous = hostedButton(root, "btn_previous")) previous->setEnabled(false);
    // With one picture or none, the first page is already the last and the forward button closes
    // the dialog.
    showLast(pictureUrls.size() <= 1);
    loadPage();
}

void TopClanTutorialDialog::showLast(bool last) {
    setLabel(root, "L_FORWARD", localizedText(last ? "L_UNDERSTAND" : "L_FORWARD"));
    if (fr::Button* next = hostedButton(root, "btn_next")) next->setFrameName(last ? kLastPicture : kForwardPicture);
}

void TopClanTutorialDialog::loadPage() {
    // Covers the empty list, where page 0 has no address.
    if (page < 0 || page >= static_cast<int>(pictureUrls.size())) return;
    const std::string& address = pictureUrls[static_cast<size_t>(page)];
    // An empty address counts as a failed picture and gets the placeholder.
    if (address.empty()) {
        imageFailed();
        return;
    }
    // Without a sprite from the loader this call leaves the picture area alone.
    if (engine::Sprite* sprite = TopClanImageLoader::create()->getImage(address)) updateImage(sprite);
}

void TopClanTutorialDialog::onNext(engine::Ref*, unsigned) {
    // With 3 pictures the first press shows page 1, the second shows page 2 with the closing
    // label, and the third closes the dialog.
    if (page + 1 >= static_cast<int>(pictureUrls.size())) {
        closeDialog();
        return;
    }
    ++page;
    showLast(page + 1 >= static_cast<int>(pictureUrls.size()));
    if (fr::Button* previous = hostedButton(root, "btn_previous")) previous->setEnabled(true);
    loadPage();
}

void TopClanTutorialDialog::onPrevious(engine::Ref*, unsigned) {
    if (page <= 0) return;
    --page;
    // After a step back there is always a page ahead.
    showLast(false);
    if (fr::Button* previous = hostedButton(root, "btn_previous")) previous->setEnabled(page > 0);
    loadPage();
}

void TopClanTutorialDialog::close(engine::Ref*, unsigned) { closeDialog(); }

void TopClanTutorialDialog::updateImage(engine::Sprite* sprite) {
    if (!sprite) return;
    const bool small = MapMgr::scale <= 0.6;
    const float width = small ? 270.f : 620.f;
    const float height = small ? 140.f : 320.f;
    const engine::Size size = sprite->getContentSize();
    sprite->setTag(kPictureTag);
    // Each axis is scaled on its own, so the picture fills the area exactly and may be stretched:
    // 620 by 640 in the large area gets scales 1 and 0.5. The test avoids dividing by zero for an
    // empty sprite.
    if (size.width > 0 && size.height > 0) sprite->setScale(width / size.width, height / size.height);
    // Whole-number division: height 320 gives -16 and height 140 gives -7.
    sprite->setPositionY(static_cast<float>(static_cast<int>(height) / -20));
    // The old picture has the same tag, so it has to go before the new one is added; otherwise the
    // removal could take the new one.
    pictureArea->removeChildByTag(kPictureTag);
    pictureArea->addChild(sprite);
}

void TopClanTutorialDialog::imageFailed() {
    engine::Sprite* placeholder = engine::Sprite::create(EventTutorial::kPlaceholder);
    // If the placeholder cannot be loaded either, an empty sprite still replaces the previous
    // page's picture.
    if (!placeholder) placeholder = engine::Sprite::create();
    placeholder->setName("placeholder");
    updateImage(placeholder);
}

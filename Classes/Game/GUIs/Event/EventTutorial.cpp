/*
 * Shows a list of pictures one page at a time and runs one of two held actions at the end.
 * startDialog() stores the actions and the adapted addresses, initData() resets to the first page,
 * and loadPage() asks the image loader for the picture. The answer comes back through
 * updateImage() or imageFailed(), both of which end in showPicture(), where the loading mark stops
 * and the buttons come alive again. A page turn repeats the same path from loadPage().
 */
#include "Game/GUIs/Event/EventTutorial.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/ImageLoader.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

const engine::Size kPictureSize(620, 320);
const engine::Size kSmallPictureSize(450, 200);
constexpr float kTurnSeconds = 1.f;

// The picture folder of a language; null for Vietnamese (and any other).
const char* languageFolder(int language) {
    switch (language) {
    case LanguageManager::THAI: return "th";
    case LanguageManager::INDONESIAN: return "id";
    case LanguageManager::ENGLISH: return "en";
    default: return nullptr;
    }
}

// Retaining the new action before releasing the old one keeps it alive when both are the same
// object. Passing null simply lets go of the held action, as the destructor does.
void hold(engine::CallFunc*& slot, engine::CallFunc* action) {
    if (action) action->retain();
    if (slot) slot->release();
    slot = action;
}

// The action, no longer held by the dialog, run.
void runTaken(engine::CallFunc*& slot) {
    engine::CallFunc* action = slot;
    // The slot is emptied before the action runs, so an action that hands the dialog new callbacks
    // does not have them wiped afterwards, and the destructor cannot release this one again. The
    // reference taken over here keeps the action alive until execute() returns.
    slot = nullptr;
    if (!action) return;
    action->execute();
    action->release();
}

} // namespace

EventTutorial::~EventTutorial() {
    hold(acceptAction, nullptr);
    hold(closeAction, nullptr);
}

bool EventTutorial::init() {
    if (!BasePopupDialog::init()) return false;
    // Until the layout is built a picture that arrives still has its place.
    pictureArea = engine::Node::create();
    pictureArea->setName("pictureArea");
    addChild(pictureArea);
    loadingMark = engine::Node::create();
    loadingMark->setName("loading");
    loadingMark->setVisible(false);
    addChild(loadingMark);
    return true;
}

// Swaps the plain nodes made in init() for the layout's own where it has them. Where it does not,
// the plain ones stay, so pictureArea and loadingMark can be used without a null check.
void EventTutorial::buildFrom(const char* layoutFile) {
    root = loadLayout(layoutFile);
    if (!root) return;
    if (CustomExt::UIWidget* panel = find(root, "panel_image")) {
        pictureArea->removeFromParent();
        pictureArea = panel->getRenderer();
    }
    wireButton(root, "btn_exit", kExitTag, control_selector(EventTutorial::onButtonClick));
    wireButton(root, "btn_forward", kForwardTag, control_selector(EventTutorial::onButtonClick));
    wireButton(root, "btn_previous", kBackTag, control_selector(EventTutorial::onButtonClick));
    if (CustomExt::UIWidget* mark = find(root, "img_loading")) {
        loadingMark->removeFromParent();
        loadingMark = mark;
        loadingMark->setVisible(false);
    }
    // Taken before initData() moves the forward button, which would otherwise lose its original
    // place.
    if (CustomExt::UIWidget* w = find(root, "btn_forward")) forwardPosition = w->getPosition();
    if (CustomExt::UIWidget* w = find(root, "btn_previous")) backPosition = w->getPosition();
    forwardX = forwardPosition.x;
}

void EventTutorial::initGUI() { buildFrom(kLayoutFile); }

void EventTutorial::startDialog(engine::CallFunc* accept, engine::CallFunc* close, const std::string& text,
                                const std::vector<std::string>& list) {
    hold(acceptAction, accept);
    hold(closeAction, close);
    title = text;
    pictures = list;
    // Works on the dialog's own copy, and only here. Reopening through the overload without
    // arguments reuses the adapted addresses, so the language folder is not inserted twice.
    updateImgUrlListByLanguage(pictures);
    startDialog();
}

void EventTutorial::startDialog() {
    if (!root) initGUI();
    initData();
    BasePopupDialog::startDialog();
    // A picture kept on the device was shown by initData already.
    if (!loadingMark->isVisible()) setTouchEnableButton(true);
}

void EventTutorial::setAcceptCallBack(engine::CallFunc* action) { hold(acceptAction, action); }

void EventTutorial::setCloseCallBack(engine::CallFunc* action) { hold(closeAction, action); }

void EventTutorial::initData() {
    page = 0;
    fr::Button* back = hostedButton(root, "btn_previous");
    if (back) back->setEnabled(false);
    // With one picture or none there is nothing to page through: the back button is hidden and the
    // forward button moves midway between the two. With x at 400 and 100, it goes to 250.
    const bool several = pictures.size() >= 2;
    setShown(root, "btn_previous", several);
    setLabel(root, "L_FORWARD", localizedText(several ? "L_FORWARD" : "L_UNDERSTAND"));
    if (CustomExt::UIWidget* forward = find(root, "btn_forward"))
        forward->setPosition(several ? forwardPosition
                                     : engine::Vec2((forwardPosition.x + backPosition.x) / 2, forwardPosition.y));
    loadPage();
}

void EventTutorial::loadPage() {
    // The waiting state is set before the loader is asked, because a picture returned at once ends
    // it again within this same call.
    showLoading();
    setTouchEnableButton(false);
    // An empty list ends up here as well, since page 0 is not below a size of 0. The placeholder
    // appears and the buttons work.
    if (page < 0 || page >= static_cast<int>(pictures.size())) {
        imageFailed();
        return;
    }
    const std::string& address = pictures[static_cast<size_t>(page)];
    if (address.empty()) {
        imageFailed();
        return;
    }
    ImageLoader* loader = ImageLoader::create();
    // A sprite returned directly is shown now. With null, the waiting state lasts until
    // updateImage() or imageFailed() is called.
    if (engine::Sprite* sprite = loader->getImage(address, this)) updateImage(sprite);
}

void EventTutorial::turnTo(int next) {
    page = next;
    const bool last = page + 1 >= static_cast<int>(pictures.size());
    setLabel(root, "L_FORWARD", localizedText(last ? "L_UNDERSTAND" : "L_FORWARD"));
    if (fr::Button* back = hostedButton(root, "btn_previous")) back->setEnabled(page > 0);
    loadPage();
}

void EventTutorial::onButtonClick(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<fr::Button*>(sender);
    // A sender that is not a button counts as exit. Exit is handled before the buttonsEnabled
    // check, so the dialog can be left while a picture is still loading.
    const int tag = button ? button->getTag() : kExitTag;
    if (tag == kExitTag) {
        runTaken(closeAction);
        closeDialog();
        return;
    }
    if (!buttonsEnabled) return;
    const int last = static_cast<int>(pictures.size()) - 1;
    if (tag == kForwardTag) {
        // For an empty list last is -1, so page 0 already counts as the end and forward accepts.
        // Accepting does not run the close action.
        if (page >= last) {
            runTaken(acceptAction);
            closeDialog();
            return;
        }
        turnTo(page + 1);
    } else if (tag == kBackTag && page > 0) {
        turnTo(page - 1);
    }
}

void EventTutorial::showPicture(engine::Sprite* sprite, engine::Size size) {
    if (sprite) {
        const engine::Size own = sprite->getContentSize();
        sprite->setTag(kPictureTag);
        // Each axis is scaled on its own, so the picture fills the frame exactly and may be
        // stretched: 1240 x 320 in a 620 x 320 frame gets factors 0.5 and 1. The size test avoids
        // dividing by zero for an empty sprite.
        if (own.width > 0 && own.height > 0) sprite->setScale(size.width / own.width, size.height / own.height);
        // A picture fetched again replaces the one on show.
        pictureArea->removeChildByTag(kPictureTag);
        pictureArea->addChild(sprite);
    }
    hideLoading();
    setTouchEnableButton(true);
}

void EventTutorial::updateImage(engine::Sprite* sprite) { showPicture(sprite, kPictureSize); }

void EventTutorial::imageFailed() {
    engine::Sprite* placeholder = engine::Sprite::create(kPlaceholder);
    // An empty sprite stands in when the placeholder image cannot be loaded, so setName() has an
    // object to work on. Going through the virtual updateImage() gives the small dialog its own
    // frame size.
    if (!placeholder) placeholder = engine::Sprite::create();
    placeholder->setName("placeholder");
    updateImage(placeholder);
}

void EventTutorial::showLoading() {
    loadingMark->setVisible(true);
    loadingMark->setRotation(0);
    // Stopping first keeps repeated calls from stacking several endless rotations on the mark.
    loadingMark->stopAllActions();
    loadingMark->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, -360)));
}

void EventTutorial::hideLoading() {
    loadingMark->stopAllActions();
    loadingMark->setVisible(false);
}

void EventTutorial::setTouchEnableButton(bool enabled) { buttonsEnabled = enabled; }

std::string EventTutorial::updateImgUrlByLanguage(const std::string& address) {
    return updateImgUrlByLanguage(address, LanguageManager::getInstance()->getCurrentLanguage());
}

std::string EventTutorial::updateImgUrlByLanguage(const std::string& address, int language) {
    const char* folder = languageFolder(language);
    if (!folder) return address;
    // The folder goes into the path: an address whose only slashes are its scheme's has none.
    const size_t scheme = address.find("://");
    // Skips the three characters of the scheme separator so that its slashes are not taken for the
    // start of the path.
    const size_t pathStart = address.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    const size_t last = address.rfind('/');
    if (pathStart == std::string::npos || last == std::string::npos || last < pathStart) return address;
    // The tail starts at the last slash, so "img/a.png" in English becomes "img/en/a.png".
    return address.substr(0, last) + "/" + folder + address.substr(last);
}

void EventTutorial::updateImgUrlListByLanguage(std::vector<std::string>& addresses) {
    for (std::string& a : addresses) a = updateImgUrlByLanguage(a);
}

void EventTutorialSmallDialog::initGUI() { buildFrom(kSmallLayoutFile); }

void EventTutorialSmallDialog::updateImage(engine::Sprite* sprite) { showPicture(sprite, kSmallPictureSize); }

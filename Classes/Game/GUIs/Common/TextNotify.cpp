/*
 * Shows a few fading notices as children of one sprite near the top of the game screen. popUp
 * builds a notice from one label, popUpFourPieces from label, icon, label, icon; both pass it to
 * addNotify, push the older notices down, retain it in activeNotices and run a sequence that ends
 * in removeTextNode. That call takes the notice off the sprite and out of the list, which frees
 * its place for another.
 */
#include "Game/GUIs/Common/TextNotify.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {
constexpr int kGameScreen = 2;
constexpr int kNoticeZOrder = 100000;

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }
} // namespace

TextNotify::~TextNotify() {
    // Gives back the list's reference to notices whose sequence has not ended yet.
    for (engine::Node* n : activeNotices) n->release();
}

bool TextNotify::init() {
    if (!engine::Sprite::init()) return false;
    const engine::Size size = visibleSize();
    setAnchorPoint(engine::Vec2(0.5f, 1.f));
    setPosition(engine::Vec2(size.width / 2, size.height - 20.f * BORDER_SIZE));
    attachToGameScreen();
    return true;
}

// Called from init and again before each notice is built, since the sprite may be older than its
// screen; once it has a parent this returns at once.
void TextNotify::attachToGameScreen() {
    // Made before the game screen (a server notice during the log-in): join it once it exists.
    // Only an existing screen: asking for a missing one reports it, or makes a game screen early.
    if (getParent() || !fr::GuiMgr::shared()->hasScreen(kGameScreen)) return;
    if (fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreen)) screen->addChild(this, kNoticeZOrder);
}

// The scaling is done after 0.15 s, but the delay beside it stretches the pair to 1 s, so the fade
// runs from 1 s to 4 s. Each call makes a new action, because every label and icon needs one of
// its own.
engine::FiniteTimeAction* TextNotify::createAnimation() {
    return engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(0.15f, 1.0f), engine::DelayTime::create(1.f)}),
         engine::FadeOut::create(3.f)});
}

void TextNotify::addNotify(engine::Node* notice) {
    if (!notice) return;
    const float width = visibleSize().width;
    const engine::Size noticeSize = notice->getContentSize();
    auto* band = engine::LayerColor::create(engine::Color4B(0, 0, 0, 80), width, noticeSize.height);
    // A colour layer stands on its lower-left corner: centre it on the notice.
    band->setPosition(engine::Vec2(noticeSize.width / 2 - width / 2, 0));
    // Drawn behind the notice's own content by the negative z-order. For a notice 300 wide on a
    // screen 800 wide the band starts at 150 - 400 = -250 and ends at 550, so its middle is the
    // notice's.
    notice->addChild(band, -1);
    notice->setPosition(engine::Vec2(0, 0));
    addChild(notice);
}

void TextNotify::popUpNotify(const std::string& text, const engine::Color3B& colour) { popUp(text, colour, {}); }

void TextNotify::popUpNotifyTextColor(const std::string& text, const engine::Color3B& colour, const std::string& part1,
                                      const engine::Color3B& colour1, const std::string& part2,
                                      const engine::Color3B& colour2, const std::string& part3,
                                      const engine::Color3B& colour3) {
    popUp(text, colour, {{part1, colour1}, {part2, colour2}, {part3, colour3}});
}

void TextNotify::popUp(const std::string& text, const engine::Color3B& colour, const std::vector<Part>& parts) {
    attachToGameScreen();
    // A notice keeps its place for about 4 s, so a fifth one within that time is not shown.
    // Checked before anything is built, so there is nothing to undo.
    if (static_cast<int>(activeNotices.size()) >= kMaxNotices) return; // dropped, not queued
    LabelBM* label = LabelBM::create(text, FONT_TYPE_2, visibleSize().width, engine::TextHAlignment::CENTER);
    if (!label) return;
    label->setColor(colour);
    // popUpNotifyTextColor passes three parts in every case; one that is not needed is left empty
    // and skipped here.
    for (const Part& p : parts)
        if (!p.text.empty()) label->setColorSegment(p.colour, p.text);

    auto* notice = engine::Sprite::create();
    notice->addChild(label);
    const engine::Size size(label->getWidth(), label->getHeight());
    notice->setContentSize(size);
    label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addNotify(notice);

    // The new notice is not in the list yet, so only the older ones move. With notices 30 high,
    // the third arrival leaves them at y -60, -30 and 0.
    for (engine::Node* old : activeNotices) old->setPosition(engine::Vec2(0, old->getPosition().y - size.height));
    // The list holds raw pointers; this reference keeps the entry valid until removeText or the
    // destructor releases it.
    notice->retain();
    activeNotices.push_back(notice);
    notice->runAction(
        engine::Sequence::create({engine::DelayTime::create(1.f), engine::FadeOut::create(3.f),
                                  engine::CallFuncN::create(this, callfuncN_selector(TextNotify::removeTextNode))}));
}

void TextNotify::popUpGetDElixir(long paid, long gained, const engine::Color3B& colour) {
    popUpFourPieces("NOTIFY_ADD_DELIXIR_1", paid, "g_icon.png", "NOTIFY_ADD_DELIXIR_2", gained, "darkElixir_icon.png",
                    colour);
}

void TextNotify::popUpBuyUranium(long paid, long gained) {
    popUpFourPieces("NOTIFY_BUY_URANIUM_1", paid, "uranium_icon.png", "NOTIFY_BUY_URANIUM_2", gained,
                    "uranium_icon.png", engine::Color3B(255, 255, 255));
}

void TextNotify::popUpFourPieces(const std::string& key1, long paid, const char* icon1, const std::string& key2,
                                 long gained, const char* icon2, const engine::Color3B& colour) {
    attachToGameScreen();
    if (static_cast<int>(activeNotices.size()) >= kMaxNotices) return;
    const float wrap = visibleSize().width;
    auto* notice = engine::Sprite::create();
    addNotify(notice);
    notice->setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    // The running right edge of the pieces, shared by both lambdas: a label 100 wide is centred at
    // 50, an icon 30 wide after it at 115, and the next label starts at 130. A piece that cannot
    // be made returns before widening it and so leaves no gap.
    float width = 0;
    float height = 0;
    float lastLabelHeight = 0;
    auto addLabel = [&](const std::string& text) {
        LabelBM* label = LabelBM::create(text, FONT_TYPE_2, wrap, engine::TextHAlignment::CENTER);
        if (!label) return;
        label->setColor(colour);
        label->setPosition(engine::Vec2(width + label->getWidth() / 2, 0));
        label->runAction(createAnimation());
        notice->addChild(label);
        width += label->getWidth();
        if (height == 0) height = label->getHeight();
        lastLabelHeight = label->getHeight();
    };
    auto addIcon = [&](const char* frame) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
        if (!icon) return;
        const float w = icon->getContentSize().width;
        icon->setPosition(engine::Vec2(width + w / 2, 0));
        icon->runAction(createAnimation());
        notice->addChild(icon);
        width += w;
    };
    addLabel(localizedText(key1) + Utility::standardNumber(paid));
    addIcon(icon1);
    addLabel(localizedText(key2) + Utility::standardNumber(gained));
    addIcon(icon2);
    notice->setContentSize(engine::Size(width, height));

    for (engine::Node* old : activeNotices) old->setPosition(engine::Vec2(0, old->getPosition().y - lastLabelHeight));
    notice->retain();
    activeNotices.push_back(notice);
    notice->setScale(0.8f);
    notice->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(0.15f, 1.0f), engine::DelayTime::create(1.f)}),
         engine::FadeOut::create(3.f),
         engine::CallFuncN::create(this, callfuncN_selector(TextNotify::removeTextNode))}));
}

void TextNotify::removeTextNode(engine::Node* notice) { removeText(notice); }

void TextNotify::removeText(engine::Node* notice) {
    if (!notice) return;
    auto it = std::find(activeNotices.begin(), activeNotices.end(), notice);
    // Keeps the notice alive while removeChild drops the parent's reference. A listed notice is
    // then released twice, once for the list and once for this line; an unlisted one only for this
    // line.
    notice->retain();
    removeChild(notice, true);
    if (it != activeNotices.end()) {
        activeNotices.erase(it);
        notice->release();
    }
    notice->release();
}

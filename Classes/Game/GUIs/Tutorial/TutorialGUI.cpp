/*
 * Stages the tutorial's two speakers, a guide at the left and a goblin at the right. Each side is
 * a chain of sprites: the panel carries the speaker, and the speaker carries the bubble with the
 * text. Showing a text brings its side in if needed and then reopens the bubble; a name entry adds
 * a field and a button to the guide's bubble. The ready and showing flags follow the animations
 * and decide whether a touch moves the tutorial on. The sprites are retained for the layer's
 * lifetime, so a panel can be detached and attached again.
 */
#include "Game/GUIs/Tutorial/TutorialGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/PlayerNameRule.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/EditBox.h"
#include "engine/textures/SpriteFrameCache.h"

TutorialGUI* TutorialGUI::instance = nullptr;

namespace {

constexpr const char* kPlist = "Content/tutorial.plist";
constexpr const char* kNameFieldPicture = "guid/1.png";
constexpr float kNameFieldHeight = 42.f;
constexpr float kNameFontSize = 18.f;
constexpr const char* kNameFont = "800_480/font/Unicode-Fista.ttf";
const engine::Color3B kNameColour(125, 69, 14);
// A missing picture still gives its piece a size, so the panels keep their places.
const engine::Size kSpeakerSize(200, 260);
const engine::Size kPanelSize(420, 300);
const engine::Size kBubbleSize(360, 170);

float border() { return static_cast<float>(BORDER_SIZE); }
float visibleWidth() { return engine::Director::getInstance()->getVisibleSize().width; }

engine::Sprite* held(const char* file, const engine::Size& fallback) {
    engine::Sprite* s = engine::Sprite::create(file);
    if (!s) {
        s = engine::Sprite::create();
        s->setContentSize(fallback);
    }
    // This reference keeps the sprite alive while it has no parent; drop() gives it back.
    s->retain();
    return s;
}

void drop(engine::Sprite*& s) {
    if (!s) return;
    // The running actions hold callbacks into the layer, so they are stopped before the reference
    // is given up. The pointer is taken by reference, so the layer's own field becomes null.
    s->stopAllActions();
    s->release();
    s = nullptr;
}

void putOn(engine::Node* node, engine::Node* parent) {
    // A node hangs under one parent at a time, so it leaves the old one first.
    if (node->getParent()) node->removeFromParent();
    parent->addChild(node);
}

} // namespace

TutorialGUI* TutorialGUI::create() {
    auto* layer = new TutorialGUI();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void TutorialGUI::destroyInstance() {
    if (!instance) return;
    TutorialGUI* gone = instance;
    // The static pointer is cleared before the release, so code that runs during destruction does
    // not find a dying layer through it.
    instance = nullptr;
    gone->release();
}

TutorialGUI::~TutorialGUI() {
    if (instance == this) instance = nullptr;
    // Children come before their parents here: bubbles, then speakers, then panels.
    for (engine::Sprite** s : {&guideBubble, &goblinBubble, &guide, &goblin, &guidePanel, &goblinPanel}) drop(*s);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kPlist);
}

bool TutorialGUI::init() {
    if (!engine::Layer::init()) return false;
    CustomSpriteFrameCache::addSpriteFramesWithFile(kPlist);
    guide = held("guid/tutorial_char2.png", kSpeakerSize);
    goblin = held("goblin/tutorial_goblin.png", kSpeakerSize);
    guidePanel = held("guid/tutorial_bg1.png", kPanelSize);
    goblinPanel = held("goblin/tutorial_bg2.png", kPanelSize);
    guideBubble = held("guid/tutorial_dialog1.png", kBubbleSize);
    goblinBubble = held("goblin/tutorial_dialog2.png", kBubbleSize);
    // Each bubble pivots on the edge next to its speaker, so it grows and tilts out from the
    // speaker rather than around its own middle.
    guideBubble->setAnchorPoint(engine::Vec2(0, 0.5f));
    goblinBubble->setAnchorPoint(engine::Vec2(1, 0.5f));
    guidePanel->addChild(guide);
    guide->addChild(guideBubble);
    goblinPanel->addChild(goblin);
    goblin->addChild(goblinBubble);
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setZOrder(kZOrder);
    showing = false;
    nameEntryActive = false;
    return true;
}

bool TutorialGUI::inLayer(const engine::Node* panel) const { return panel && panel->getParent() == this; }

TutorialGUI::Side TutorialGUI::side(bool left) const {
    Side d;
    d.panel = left ? guidePanel : goblinPanel;
    d.speaker = left ? guide : goblin;
    d.bubble = left ? guideBubble : goblinBubble;
    const engine::Size p = d.panel->getContentSize();
    const engine::Size g = d.speaker->getContentSize();
    const float y = g.height / 2;
    // The guide comes in from the left edge, the goblin from the right; each overshoots a little.
    if (left) {
        // Positions are relative to the panel. With a border of 10 and a guide 100 wide, x runs
        // from -110 to 180 and back to rest at 110.
        d.start = engine::Vec2(-(6 * border() + g.width / 2), y);
        d.overshoot = engine::Vec2(13 * border() + g.width / 2, y);
        d.rest = engine::Vec2(6 * border() + g.width / 2, y);
        d.panelHidden = engine::Vec2(-p.width, 0);
    } else {
        // With a panel 420 wide, a goblin 100 wide and a border of 10, x runs from 470 to 300 and
        // back to rest at 370. Unlike these, panelHidden is a position in the layer.
        d.start = engine::Vec2(p.width + g.width / 2, y);
        d.overshoot = engine::Vec2(p.width - g.width / 2 - 7 * border(), y);
        d.rest = engine::Vec2(p.width - g.width / 2, y);
        d.panelHidden = engine::Vec2(visibleWidth() + p.width, 0);
    }
    // Turns the guide's closing angles into the goblin's.
    d.mirror = left ? 1.f : -1.f;
    return d;
}

LabelBM* TutorialGUI::showGuid(const std::string& key) { return showSpeaker(true, key); }

LabelBM* TutorialGUI::showGoblin(const std::string& key) { return showSpeaker(false, key); }

LabelBM* TutorialGUI::showSpeaker(bool left, const std::string& key) {
    // A repeated key changes nothing and returns null, so a bubble on display is not restarted.
    // resetGUI() forgets the key, after which the same text can be shown again.
    if (key == currentKey) return nullptr;
    currentKey = key;
    const Side d = side(left);
    float delay = 0;
    // A side that already stands ready keeps its place and just gets a new bubble, without delay.
    // Otherwise the whole entrance is played.
    if (!(inLayer(d.panel) && ready)) {
        // This must come before the set-up below. It starts the exit of any side in the layer, and
        // the stopAllActions() calls that follow cancel that exit for the side now entering.
        hideAll();
        putOn(d.panel, this);
        d.panel->stopAllActions();
        d.panel->setAnchorPoint(engine::Vec2(left ? 0.f : 1.f, 0));
        d.panel->setScale(0);
        d.panel->setPosition(engine::Vec2(left ? 0.f : visibleWidth(), 0));
        d.speaker->stopAllActions();
        d.speaker->setPosition(d.start);
        d.panel->runAction(
            engine::Sequence::create({engine::DelayTime::create(0.7f), engine::ScaleTo::create(0.08f, 1.3f),
                                      engine::ScaleTo::create(0.24f, 1.f)}));
        d.speaker->runAction(
            engine::Sequence::create({engine::DelayTime::create(1.f), engine::MoveTo::create(0.24f, d.overshoot),
                                      engine::MoveTo::create(0.08f, d.rest)}));
        // The panel has grown by 0.7 + 0.08 + 0.24 = 1.02 s and the speaker rests at 1 + 0.24 +
        // 0.08 = 1.32 s, so the bubble waits for both.
        delay = 1.4f;
    }
    return openBubble(left, key, delay);
}

LabelBM* TutorialGUI::openBubble(bool left, const std::string& key, float delay) {
    // Holds back touches until onFinishAnm() reports the bubble open.
    ready = false;
    showing = true;
    engine::Sprite* speaker = left ? guide : goblin;
    engine::Sprite* bubble = left ? guideBubble : goblinBubble;
    // The old text and any name entry go with it.
    bubble->removeAllChildren();
    // These pointers own nothing; with the bubble's children gone they must not be used again.
    nameField = nullptr;
    acceptButton = nullptr;
    const engine::Size s = speaker->getContentSize();
    bubble->setPosition(left ? engine::Vec2(s.width, s.height - 5 * border()) : engine::Vec2(0, s.height / 2));
    // The bubble opens from a 45 degree tilt, swings 10 degrees past upright and settles at 0,
    // which takes 0.51 s including its first wait.
    bubble->setRotation(left ? -45.f : 45.f);
    bubble->setScale(0);
    bubble->stopAllActions();
    bubble->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay + 0.16f),
         engine::Spawn::create(
             {engine::RotateTo::create(0.25f, left ? 10.f : -10.f), engine::ScaleTo::create(0.25f, 1.f)}),
         engine::RotateTo::create(0.1f, 0), engine::CallFunc::create([this] { onFinishAnm(); })}));
    const engine::Size b = bubble->getContentSize();
    const float width = b.width - 8 * border();
    // In a bubble no wider than eight borders nothing is left for the text, and -1 is passed
    // instead of a zero or negative width.
    LabelBM* text = LabelBM::create(localizedText(key), FONT_TYPE_9, width > 0 ? width : -1.f,
                                    engine::TextHAlignment::CENTER);
    if (!text) return nullptr;
    text->setPosition(engine::Vec2(b.width / 2 + (left ? 3 : -3) * border(), b.height / 2 + 2 * border()));
    text->setScale(0.8f);
    bubble->addChild(text);
    return text;
}

LabelBM* TutorialGUI::showInputName(const std::string& key) {
    LabelBM* text = showGuid(key);
    // Null means the key was already showing or the label could not be made; no second name field
    // is added in either case.
    if (!text) return nullptr;
    text->setPositionY(text->getPositionY() + 7 * border());
    const engine::Size b = guideBubble->getContentSize();
    // This sprite only lends its width to the field and is not added to the scene. If the picture
    // is missing, the field takes the bubble's width less eight borders.
    engine::Sprite* picture = engine::Sprite::create(kNameFieldPicture);
    const float fieldWidth = picture ? picture->getContentSize().width : b.width - 8 * border();
    nameField = engine::EditBox::create(engine::Size(fieldWidth, kNameFieldHeight), kNameFieldPicture);
    nameField->setName(kNameBoxName);
    nameField->setPosition(engine::Vec2(text->getPositionX(), b.height / 2));
    nameField->setInputFlag(engine::EditBox::InputFlag::InitialCapsWord);
    nameField->setReturnType(engine::EditBox::ReturnType::Done);
    // The field starts with the player's present name, if the game data exists already.
    if (const GameDataMgr* data = GameDataMgr::getCurInstance()) nameField->setText(data->myInfo.name);
    nameField->setTouchPriority(kNameTouchPriority);
    nameField->setFontColor(kNameColour);
    nameField->setFont(kNameFont, kNameFontSize);
    nameField->setMaxLength(kMaxNameChars);
    guideBubble->addChild(nameField);
    // From now on a touch on the layer no longer calls nextStep(); the accept button does, through
    // changeName().
    nameEntryActive = true;
    acceptButton = fr::Button::createWithFrameName("", "clan_gui/button2.png");
    if (acceptButton) {
        acceptButton->setName(kAcceptName);
        acceptButton->setPosition(engine::Vec2(text->getPositionX(), border()));
        acceptButton->setTouchPriority(kNameTouchPriority);
        acceptButton->addTargetWithActionForControlEvents(this, control_selector(TutorialGUI::changeName),
                                                          engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        if (LabelBM* caption = LabelBM::create(localizedText("LABEL_ACCEPT"), FONT_TYPE_0, -1.f,
                                               engine::TextHAlignment::CENTER)) {
            const engine::Size a = acceptButton->getContentSize();
            caption->setPosition(engine::Vec2(a.width / 2, a.height / 2));
            acceptButton->addChild(caption);
        }
        guideBubble->addChild(acceptButton);
    }
    return text;
}

void TutorialGUI::hideAll() {
    hiding = nullptr;
    for (const bool left : {false, true}) {
        const Side d = side(left);
        if (!inLayer(d.panel)) continue;
        ready = false;
        d.bubble->stopAllActions();
        hideAction = engine::Sequence::create({engine::RotateTo::create(0.1f, 5.f * d.mirror),
                                               engine::Spawn::create({engine::RotateTo::create(0.25f, -45.f * d.mirror),
                                                                      engine::ScaleTo::create(0.25f, 0)})});
        d.bubble->runAction(hideAction);
        d.speaker->stopAllActions();
        // The exit runs in stages: the bubble folds until 0.35 s, the speaker moves from 0.16 to
        // 0.48 s, and the panel then slides out until 0.80 s, taking the speaker with it.
        d.speaker->runAction(
            engine::Sequence::create({engine::DelayTime::create(0.16f), engine::MoveTo::create(0.32f, d.overshoot)}));
        d.panel->stopAllActions();
        d.panel->runAction(
            engine::Sequence::create({engine::DelayTime::create(0.48f), engine::MoveTo::create(0.32f, d.panelHidden),
                                      engine::CallFunc::create([this] { finishHideAll(); })}));
        // Remembered so that finishHideAll() knows which panel to detach.
        hiding = d.panel;
    }
}

void TutorialGUI::resetGUI() {
    currentKey.clear();
    // Clears the stage at once, without an exit. Stopping the panels first keeps a pending
    // finishHideAll() from firing later; the sprites survive the removal through their retained
    // references.
    for (engine::Sprite* panel : {guidePanel, goblinPanel}) panel->stopAllActions();
    removeAllChildren();
    nameField = nullptr;
    acceptButton = nullptr;
    nameEntryActive = false;
    ready = true;
    showing = false;
}

void TutorialGUI::onFinishAnm() {
    ready = true;
    // Set again because the other side's exit may have cleared it meanwhile: finishHideAll() comes
    // 0.80 s after a change of speaker, this call after 1.4 + 0.51 = 1.91 s.
    showing = true;
}

void TutorialGUI::finishHideAll() {
    // The panel may have left the layer already, for instance through resetGUI(), so its parent is
    // checked first.
    if (hiding && hiding->getParent() == this) hiding->removeFromParent();
    hiding = nullptr;
    ready = true;
    showing = false;
}

bool TutorialGUI::ccTouchBegan(engine::Touch*, engine::Event*) {
    if (showing) {
        // While the bubble is still opening or a name is being entered, the touch is claimed but
        // does not advance the tutorial.
        if (ready && !nameEntryActive) {
            // Keeps the layer alive until this method returns, should nextStep() release it.
            engine::RefPtr<TutorialGUI> keep(this);
            TutorialMgr::getInstance()->nextStep();
        }
        return true;
    }
    // A panel still sliding out keeps the touch.
    return inLayer(guidePanel) || inLayer(goblinPanel);
}

void TutorialGUI::changeName(engine::Ref*, unsigned) {
    engine::RefPtr<TutorialGUI> keep(this);
    // The name is copied out first, because nextStep() may open another bubble and remove the
    // field. Without a field the name is empty and goes through the same check.
    const std::string name = nameField ? nameField->getText() : std::string();
    const auto refuse = [](const char* textKey) {
        CustomDialog::startDialog(nullptr, "NOTIFY_TITLE_INPUT_NAME_USER", textKey, false);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setCloseLabel(localizedText("CLOSE"));
    };
    // A problem is a text key for the notice; null means the name is accepted. After a refusal the
    // field and the step stay as they were, so the player can try again.
    if (const char* problem = player_name::problemOf(name)) {
        refuse(problem);
        return;
    }
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    tutorial->nextStep();
    tutorial->sendName(name);
    // This writes to the layer after calls that may have released it, which is why keep is held to
    // the end.
    nameEntryActive = false;
}

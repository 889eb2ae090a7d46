/*
 * Keeps a button's looks in tables keyed by control state and turns touches into highlight changes
 * and control events. The init forms here end in the subclass's initWithLabelAndBackgroundSprite,
 * for which reportMissingParts and startWith are the building blocks; startWith creates the
 * tables, and the per-state title, colour and node setters do nothing without them. Nodes put in a
 * table are hidden, and fitToShown makes the current title and background visible again. Those
 * setters ask for a layout only when they touch the state the button is in. pushed_ carries a
 * press from ccTouchBegan to its end, or until a scroll view takes the drag.
 */
#include "Engine/GUI/framework/control/StateButton.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/labels/LabelProtocol.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

using namespace engine;

namespace fr {
namespace {
// The state's entry, else the normal state's; nullptr without either (or without the table).
template <class T> const T* findOrNormal(const StateDictionary<T>* table, unsigned state) {
    if (!table) return nullptr;
    // Only a missing key falls back: an entry holding a null RefPtr would still count as found.
    // The pointer leads into the table's map, so it is good until that entry is removed.
    if (const T* found = table->find(state)) return found;
    return table->find(CONTROL_STATE_NORMAL);
}
} // namespace

template <class B> StateButton<B>::~StateButton() = default;

template <class B> bool StateButton<B>::init() {
    return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Helvetica", 12), createEmptyBackground());
}

template <class B>
bool StateButton<B>::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& font,
                                                         float size) {
    return initWithLabelAndBackgroundSprite(LabelTTF::create(title, font, size), createEmptyBackground());
}

template <class B> bool StateButton<B>::initWithBackgroundSprite(B* background) {
    return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Arial", 30), background);
}

template <class B> std::string StateButton<B>::getTitleForState(unsigned state) const {
    const std::string* title = findOrNormal(titleTable_.get(), state);
    return title ? *title : std::string();
}

template <class B> void StateButton<B>::setTitleForState(const std::string* title, unsigned state) {
    if (!titleTable_) return;
    // Removing first lets nullptr mean "back to the normal state's title". Only the text changes
    // here; a label node already stored for the state keeps its own string.
    titleTable_->remove(state);
    if (title) titleTable_->set(state, *title);
    if (state == state_) needsLayout();
}

template <class B> Color3B StateButton<B>::getTitleColorForState(unsigned state) const {
    const Color3B* color = findOrNormal(colorTable_.get(), state);
    return color ? *color : Color3B::white();
}

template <class B> void StateButton<B>::setTitleColorForState(const Color3B& color, unsigned state) {
    if (!colorTable_) return;
    colorTable_->set(state, color);
    if (state == state_) needsLayout();
}

template <class B> Node* StateButton<B>::getTitleLabelForState(unsigned state) const {
    const RefPtr<Node>* label = findOrNormal(labelTable_.get(), state);
    return label ? label->get() : nullptr;
}

template <class B> void StateButton<B>::setTitleLabelForState(Node* label, unsigned state) {
    // Titles go in at z-order 1 and backgrounds at 0, so a title is drawn over its background.
    replaceStateNode(labelTable_.get(), label, state, 1);
}

template <class B> void StateButton<B>::setTitleTTFForState(const std::string& fontName, unsigned state) {
    // The text is read once, now, with the normal state's title as fallback, and the new label
    // starts at size 12 whatever size the previous one had. A size set earlier has to be set again
    // afterwards.
    setTitleLabelForState(LabelTTF::create(getTitleForState(state), fontName, 12), state);
}

template <class B> std::string StateButton<B>::getTitleTTFForState(unsigned state) const {
    auto* l = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    return l ? l->getFontName() : std::string();
}

template <class B> void StateButton<B>::setTitleTTFSizeForState(float size, unsigned state) {
    // The lookup falls back too: for a state without its own label this resizes the normal state's
    // label, which other states may be showing. Labels that are not LabelTTF are left as they are.
    if (auto* l = dynamic_cast<LabelTTF*>(getTitleLabelForState(state))) l->setFontSize(size);
}

template <class B> float StateButton<B>::getTitleTTFSizeForState(unsigned state) const {
    auto* l = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    return l ? l->getFontSize() : 0.f;
}

template <class B> void StateButton<B>::setTitleBMFontForState(const std::string& fntFile, unsigned state) {
    // When the font label can't be created, the state keeps the label it had.
    if (auto* l = LabelBMFont::create(getTitleForState(state), fntFile)) setTitleLabelForState(l, state);
}

template <class B> std::string StateButton<B>::getTitleBMFontForState(unsigned state) const {
    auto* l = dynamic_cast<LabelBMFont*>(getTitleLabelForState(state));
    return l ? l->getFntFile() : std::string();
}

template <class B> B* StateButton<B>::getBackgroundSpriteForState(unsigned state) const {
    const RefPtr<B>* background = findOrNormal(backgroundTable_.get(), state);
    return background ? background->get() : nullptr;
}

template <class B> void StateButton<B>::setBackgroundSpriteForState(B* background, unsigned state) {
    replaceStateNode(backgroundTable_.get(), background, state, 0);
}

template <class B> void StateButton<B>::setBackgroundSpriteFrameForState(SpriteFrame* frame, unsigned state) {
    // The new Sprite must convert to the background type, which holds for both instantiations
    // below, Node and Sprite. Without a sprite the old background stays.
    if (auto* s = Sprite::createWithSpriteFrame(frame)) setBackgroundSpriteForState(s, state);
}

template <class B> void StateButton<B>::setLabelAnchorPoint(const Vec2& point) {
    labelAnchorPoint_ = point;
    // Reaches just the current title label; replaceStateNode gives nodes entering a table the
    // centre anchor again.
    if (titleLabel_) titleLabel_->setAnchorPoint(point);
}

template <class B> void StateButton<B>::setMargins(int marginH, int marginV) {
    marginH_ = marginH;
    marginV_ = marginV;
    needsLayout();
}

template <class B> void StateButton<B>::setAdjustBackgroundImage(bool adjust) {
    adjustBackgroundImage_ = adjust;
    needsLayout();
}

template <class B> void StateButton<B>::setOpacity(uint8_t opacity) {
    Control::setOpacity(opacity);
    // The current background is not enough: those of other states are hidden now but must match
    // when a state change shows them. The table check covers calls made before startWith.
    if (backgroundTable_)
        for (const auto& kv : backgroundTable_->items())
            if (kv.second) kv.second->setOpacity(opacity);
}

template <class B> void StateButton<B>::setColor(const Color3B& color) {
    Control::setColor(color);
    if (backgroundTable_)
        for (const auto& kv : backgroundTable_->items())
            if (kv.second) kv.second->setColor(color);
}

template <class B> bool StateButton<B>::reportMissingParts(Node* label, Node* background) {
    bool missing = false;
    // Both parts are checked before returning, so a button lacking both gets two reports. A true
    // result has to stop the init, because startWith reads the label without a null check.
    if (!label) {
        logAssert("Label must not be nil.", __FUNCTION__, __LINE__);
        missing = true;
    }
    if (!background) {
        logAssert("Background sprite must not be nil.", __FUNCTION__, __LINE__);
        missing = true;
    }
    return missing;
}

template <class B> void StateButton<B>::startWith(Node* label, B* background) {
    parentInited_ = true;
    // The tables come before everything else, since the per-state setters further down return
    // silently without them.
    titleTable_.reset(TitleTable::create());
    colorTable_.reset(ColorTable::create());
    labelTable_.reset(NodeTable::create());
    backgroundTable_.reset(BackgroundTable::create());
    setTouchEnabled(true);
    pushed_ = false;
    zoomOnTouchDown_ = true;
    currentTitle_.clear();
    adjustBackgroundImage_ = true;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTitleLabel(label);
    setBackgroundSprite(background);
    // The background table is still empty at this point, so the loops in setColor and setOpacity
    // reach no background.
    setColor(Color3B::white());
    setOpacity(255);
    setOpacityModifyRGB(true);

    auto* proto = dynamic_cast<LabelProtocol*>(label);
    // A label node that isn't a LabelProtocol gives an empty normal title rather than failing.
    const std::string text = proto ? proto->getString() : std::string();
    setTitleForState(&text, CONTROL_STATE_NORMAL);
    setTitleColorForState(label->getColor(), CONTROL_STATE_NORMAL);
    setTitleLabelForState(label, CONTROL_STATE_NORMAL);
    setBackgroundSpriteForState(background, CONTROL_STATE_NORMAL);
    setLabelAnchorPoint(Vec2(0.5f, 0.5f));
    needsLayout();
}

template <class B>
template <class T>
void StateButton<B>::replaceStateNode(StateDictionary<RefPtr<T>>* table, T* node, unsigned state, int zOrder) {
    if (!table) return;
    // Holds the node for the whole call. If it is already this state's entry, the table may have
    // the last reference, and the remove below would destroy it before it is stored again.
    RefPtr<T> keep(node);
    if (auto* old = table->find(state)) {
        T* previous = old->get();
        // Setting the same node again must not take it off the button, and a previous node that
        // now lives under another parent is left there.
        if (previous && previous != node && previous->getParent() == this) removeChild(previous, true);
        table->remove(state);
    }
    if (node) {
        table->set(state, keep);
        // Hidden until a layout picks it as the current node; otherwise the nodes of all states
        // would show on top of each other.
        node->setVisible(false);
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        // A node that already has a parent stays there with its z-order, so the same node can be
        // set again without being added twice.
        if (!node->getParent()) addChild(node, zOrder);
    }
    if (state == state_) needsLayout();
}

template <class B> void StateButton<B>::zoomFor(bool highlighted, bool instant) {
    // Stopped before the flag is looked at, so switching the zoom off also ends one under way.
    // Left running, an old zoom would compete with the new one for the scale.
    if (getActionByTag(kZoomActionTag)) stopActionByTag(kZoomActionTag);
    if (!zoomOnTouchDown_) return;
    // Pressed means 1.1, and anything else goes back to 1.0: a highlight on a disabled or selected
    // button does not enlarge it.
    const float scale = (highlighted && isEnabled() && !isSelected()) ? kZoomScale : 1.0f;
    if (instant) {
        setScale(scale);
        return;
    }
    Action* zoom = ScaleTo::create(kZoomTime, scale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

template <class B> void StateButton<B>::fitToShown() {
    Rect box;
    bool any = false;
    for (Node* n : {titleLabel_.get(), static_cast<Node*>(backgroundSprite_.get())}) {
        if (!n) continue;
        const Rect b = n->boundingBox();
        if (!any) {
            box = b;
            any = true;
            continue;
        }
        // The union spans both boxes where they lie now: x from 0 to 40 and from 30 to 100 give a
        // width of 100, though neither box is that wide.
        const float minX = std::min(box.getMinX(), b.getMinX()), minY = std::min(box.getMinY(), b.getMinY());
        const float maxX = std::max(box.getMaxX(), b.getMaxX()), maxY = std::max(box.getMaxY(), b.getMaxY());
        box = Rect(minX, minY, maxX - minX, maxY - minY);
    }
    setContentSize(box.size);
    const Vec2 middle(contentSize_.width / 2, contentSize_.height / 2);
    for (Node* n : {titleLabel_.get(), static_cast<Node*>(backgroundSprite_.get())}) {
        if (!n) continue;
        // Moved only after the union is taken, as the boxes depend on the old positions. With a
        // width of 100 both nodes end up at x = 50.
        n->setPosition(middle);
        n->setVisible(true);
    }
}

template <class B> bool StateButton<B>::ccTouchBegan(Touch* touch, Event* event) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    pushed_ = true;
    setHighlighted(true);
    // A touch handed over by a parent view (no event) is that view's to scroll.
    if (event) shareTouchBegan(touch);
    sendActionsForControlEvents(CONTROL_EVENT_TOUCH_DOWN);
    return true;
}

template <class B> void StateButton<B>::ccTouchMoved(Touch* touch, Event*) {
    shareTouchMoved(touch);
    if (pushed_ && isDraggedByScrollView(touch)) {
        // The list scrolls under the finger: no longer a press of this button.
        pushed_ = false;
        setHighlighted(false);
        sendActionsForControlEvents(CONTROL_EVENT_TOUCH_CANCEL);
        return;
    }
    // Disabling or selecting the button in mid-press drops the highlight without a drag event.
    // This is also where moves end up once a scroll view has taken the press, so the cancel above
    // is sent once.
    if (!isEnabled() || !pushed_ || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    // The highlight remembers whether the last move was inside. A finger that slides out and
    // returns gives DRAG_EXIT once, DRAG_OUTSIDE while it stays out, DRAG_ENTER once, then
    // DRAG_INSIDE.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(CONTROL_EVENT_DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(CONTROL_EVENT_DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(CONTROL_EVENT_DRAG_EXIT);
    } else {
        sendActionsForControlEvents(CONTROL_EVENT_DRAG_OUTSIDE);
    }
}

template <class B> void StateButton<B>::ccTouchEnded(Touch* touch, Event*) {
    // Read first, because pushed_ is cleared below and the shared touch is ended before the event
    // is chosen.
    const bool wasPushed = pushed_ && !isDraggedByScrollView(touch);
    shareTouchEnded(touch, false);
    pushed_ = false;
    setHighlighted(false);
    // A press the scroll view took over for a drag has already been cancelled.
    if (!wasPushed) return;
    sendActionsForControlEvents(isTouchInside(touch) ? CONTROL_EVENT_TOUCH_UP_INSIDE : CONTROL_EVENT_TOUCH_UP_OUTSIDE);
}

template <class B> void StateButton<B>::ccTouchCancelled(Touch* touch, Event*) {
    shareTouchEnded(touch, true);
    pushed_ = false;
    setHighlighted(false);
    // Sent whatever pushed_ was, unlike the events of ccTouchEnded.
    sendActionsForControlEvents(CONTROL_EVENT_TOUCH_CANCEL);
}

// The member definitions live in this .cpp and the header declares these two extern, so a button
// with another background type needs its own line here and in the header.
template class StateButton<Node>;
template class StateButton<Sprite>;

} // namespace fr

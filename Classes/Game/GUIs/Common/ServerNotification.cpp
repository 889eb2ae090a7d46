/*
 * Runs a queue of text labels through a strip, one at a time. addText places a label past the
 * right edge and starts it if it is alone; showNotification moves the front label left, and the
 * end of that move calls onFinish, which drops the label and starts the next. scrolling says that
 * the front label is moving, stopped that no other may follow it, so both can be true together.
 */
#include "Game/GUIs/Common/ServerNotification.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "widgets/UILayer.h"

#include <cmath>
#include <limits>

namespace {

engine::Size widgetSize(const CustomExt::UIWidget* w) { return w ? w->getSize() : engine::Size(); }

} // namespace

void ServerNotification::initGUI() {
    // Cleanup also ends a label's running move, so no onFinish arrives later for a text that has
    // left the queue.
    for (const auto& label : queue) label->removeFromParentAndCleanup(true);
    queue.clear();
    scrolling = false;
    stopped = true;
    if (scrollView) return;

    if (CustomExt::UIWidget* root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile)) {
        widgetLayer = CustomExt::UILayer::create();
        widgetLayer->addWidget(root);
        addChild(widgetLayer);
        panelSize = widgetSize(root->getChildByName(kPanelName));
        if (auto* host = dynamic_cast<ORVOGUIObject*>(root->getChildByName(kScrollName)))
            scrollView = dynamic_cast<ORVOGUIScollView*>(host->hostedNode);
        // The panel is centred on the ticker's position.
        widgetLayer->setPosition(engine::Vec2(-panelSize.width / 2, -panelSize.height / 2));
    }
    // Reached when the layout cannot be read, and also when it loads but the named widget is
    // missing or hosts another type.
    if (!scrollView) {
        engine::log("ServerNotification: %s has no \"%s\", a plain strip stands in", kLayoutFile, kScrollName);
        scrollView = ORVOGUIScollView::create();
        if (!scrollView) return;
        panelSize = engine::Size(kFallbackWidth, kFallbackHeight);
        scrollView->setSize(panelSize);
        scrollView->setPosition(engine::Vec2(-panelSize.width / 2, -panelSize.height / 2));
        addChild(scrollView);
    }
    scrollView->setBounceEnabled(true);
    scrollView->setTouchEnabled(false);
}

LabelBM* ServerNotification::addText(const std::string& text) {
    if (!scrollView) initGUI();
    if (!scrollView) return nullptr;
    LabelBM* label = LabelBM::create(text, FONT_TYPE_3);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    const engine::Size strip = scrollView->getSize();
    scrollView->getInnerContainer()->addChild(label);
    label->setPosition(engine::Vec2(strip.width + kOutside, strip.height / 2));
    queue.emplace_back(label);
    // Only a text that finds the queue empty starts here, even after stop(); behind waiting texts
    // it just keeps its place.
    if (queue.size() == 1) showNotification();
    return label;
}

// A label 290 wide has its target at -300, which gives 300 / 60 = 5 seconds; -359 gives 5 as well.
int ServerNotification::scrollSeconds(float targetX) {
    // Whole points, then whole seconds: a short text jumps to its end at once.
    const double distance = std::fabs(static_cast<double>(targetX));
    // Written as a negation so that NaN is caught too; neither it nor a huge distance may reach
    // the cast to int.
    if (!(distance < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max() / kPointsPerSecond;
    return static_cast<int>(distance) / kPointsPerSecond;
}

void ServerNotification::showNotification() {
    if (queue.empty()) return;
    // Cleared before the scrolling check, so a call during a run undoes stop() and the next text
    // follows again.
    stopped = false;
    // Started twice, the first text would run twice and its end would take the next text with it.
    if (scrolling) return;
    LabelBM* label = queue.front().get();
    const engine::Vec2 target(-kOutside - label->getContentSize().width, label->getPositionY());
    scrolling = true;
    label->runAction(engine::Sequence::create(
        {engine::MoveTo::create(static_cast<float>(scrollSeconds(target.x)), target),
         engine::CallFuncND::create(this, callfuncND_selector(ServerNotification::onFinish), this)}));
}

void ServerNotification::stop() { stopped = true; }

void ServerNotification::onFinish(engine::Node* label, void*) {
    if (queue.empty() || queue.front().get() != label) {
        engine::log("ServerNotification: a text ended that is not the first in line");
        if (label) label->removeFromParentAndCleanup(true);
        return;
    }
    scrolling = false;
    // The copied reference keeps the label alive after erase has dropped the queue's own.
    engine::RefPtr<LabelBM> done = queue.front();
    queue.erase(queue.begin());
    done->removeFromParentAndCleanup(true);
    if (!queue.empty() && !stopped) showNotification();
}

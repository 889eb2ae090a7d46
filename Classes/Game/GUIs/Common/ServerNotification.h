#pragma once
// The ticker of the city screen: notice texts that scroll across a strip from right to left, one
// after the other. It runs while a city is shown and stops while the city's panels are hidden.
#include "Engine/GUI/framework/control/LabelBM.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

class ORVOGUIScollView;
namespace CustomExt {
class UILayer;
}

class ServerNotification : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ServerNotification.json";
    static constexpr const char* kPanelName = "panel";
    static constexpr const char* kScrollName = "scrollView";
    // A text starts this far past the strip's right edge and ends this far past its left edge.
    static constexpr float kOutside = 10.f;
    // Scrolling speed in points per second; a run lasts the whole seconds of its distance.
    static constexpr int kPointsPerSecond = 60;
    // The strip without its layout.
    static constexpr float kFallbackWidth = 600.f;
    static constexpr float kFallbackHeight = 40.f;

    static ServerNotification* create() { return engine::create<ServerNotification>(); }
    std::string typeName() const override { return "ServerNotification"; }

    // Builds the strip and its empty queue (once; a second call only empties the queue).
    virtual void initGUI();
    // Queues a text, starting it when nothing else waits; the label made for it, or null.
    virtual LabelBM* addText(const std::string& text);
    // Starts the first queued text, unless it is already on its way.
    virtual void showNotification();
    // The text on its way finishes; the others wait for the next showNotification.
    virtual void stop();
    // The end of one text's run: `label` leaves, and the next one starts unless stopped.
    virtual void onFinish(engine::Node* label, void* ticker);

    // The seconds a text runs to reach `targetX` from wherever it is.
    static int scrollSeconds(float targetX);

    size_t getQueueLength() const { return queue.size(); }
    // The label queued at that place; null past the end.
    LabelBM* getQueued(size_t i) const { return i < queue.size() ? queue[i].get() : nullptr; }
    bool isStopped() const { return stopped; }
    // Whether the first text is on its way.
    bool isScrolling() const { return scrolling; }
    // The strip's size; the strip is centred on the ticker's position.
    engine::Size getPanelSize() const { return panelSize; }
    ORVOGUIScollView* getScrollView() const { return scrollView; }

protected:
    std::vector<engine::RefPtr<LabelBM>> queue;
    engine::Size panelSize;
    ORVOGUIScollView* scrollView = nullptr; // in the layout's layer, or a child of its own
    CustomExt::UILayer* widgetLayer = nullptr;
    bool stopped = true;
    bool scrolling = false;
};

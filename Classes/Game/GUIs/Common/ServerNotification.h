#pragma once
// The ticker of the city screen: notice texts that scroll across a strip one after the other.
// It runs while a city is shown and stops while the city's panels are hidden.
#include "Engine/GUI/framework/control/LabelBM.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

class ServerNotification : public engine::Layer {
public:
    static ServerNotification* create() { return engine::create<ServerNotification>(); }
    std::string typeName() const override { return "ServerNotification"; }

    // Builds the strip and its empty queue.
    virtual void initGUI();
    // Queues a text; the label made for it, or null when none could be made.
    virtual LabelBM* addText(const std::string& text);
    // Starts showing the queued texts.
    virtual void showNotification();
    virtual void stop();

    size_t getQueueLength() const { return queue.size(); }
    // The label queued at that place; null past the end.
    LabelBM* getQueued(size_t i) const { return i < queue.size() ? queue[i].get() : nullptr; }
    bool isStopped() const { return stopped; }
    // The strip's size; the strip is centred on the ticker's position.
    engine::Size getPanelSize() const { return panelSize; }

protected:
    std::vector<engine::RefPtr<LabelBM>> queue;
    engine::Size panelSize;
    bool stopped = true;
};

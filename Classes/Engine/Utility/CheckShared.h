#pragma once
// Polls the Java side for the result of a photo share and runs the callback once it succeeded.
// Lives outside any scene: whoever starts it gives it one extra reference, which it drops
// itself after the first final result, or when no result came within the time-out (a share
// that never ends must not keep it polling for the life of the process).
#include "engine/nodes/Node.h"

namespace engine {
class CallFunc;
}

class CheckShared : public engine::Node {
public:
    static constexpr float kTimeOutSeconds = 300.f;

    static CheckShared* create();
    static CheckShared* create(engine::CallFunc* callback);
    ~CheckShared() override;

    virtual bool init(engine::CallFunc* callback);
    // Polls every 1/30 s.
    virtual void start();
    virtual void check(float dt);

private:
    void finish();

    engine::CallFunc* callback_ = nullptr;
    float waited_ = 0.f;
};

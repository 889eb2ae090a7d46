#pragma once
// Fingers on the engine's real touch dispatcher, or straight on one standard delegate (a layer
// that is not registered), in GL space; each touch lives as long as the helper (or until clear()).
#include "engine/base/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

#include <vector>

namespace testing_support {

class Fingers {
public:
    Fingers() = default;
    explicit Fingers(engine::TouchDelegate* to) : to_(to) {}
    Fingers(const Fingers&) = delete;
    Fingers& operator=(const Fingers&) = delete;
    ~Fingers() { clear(); }

    engine::Touch* down(float x, float y, int id = 0) {
        auto* t = new engine::Touch(id);
        t->setTouchInfo(engine::Vec2(x, y), engine::Vec2(x, y));
        touches_.push_back(t);
        if (to_)
            to_->ccTouchesBegan({t}, nullptr);
        else
            dispatcher()->touchesBegan({t});
        return t;
    }
    void move(engine::Touch* t, float x, float y) {
        t->setTouchInfo(engine::Vec2(x, y), engine::Vec2(x, y));
        if (to_)
            to_->ccTouchesMoved({t}, nullptr);
        else
            dispatcher()->touchesMoved({t});
    }
    void up(engine::Touch* t, float x, float y) {
        t->setTouchInfo(engine::Vec2(x, y), engine::Vec2(x, y));
        if (to_)
            to_->ccTouchesEnded({t}, nullptr);
        else
            dispatcher()->touchesEnded({t});
    }
    void cancel(engine::Touch* t) {
        if (to_)
            to_->ccTouchesCancelled({t}, nullptr);
        else
            dispatcher()->touchesCancelled({t});
    }
    void clear() {
        for (auto* t : touches_) t->release();
        touches_.clear();
    }
    static engine::TouchDispatcher* dispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }

private:
    engine::TouchDelegate* to_ = nullptr;
    std::vector<engine::Touch*> touches_;
};

} // namespace testing_support

/*
 * Keeps the start, previous and current position of one touch in two coordinate systems, moved on
 * together by each setTouchInfo call.
 */
#pragma once
// One finger on the screen, in GL coordinates (origin bottom-left, design units).
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Touch : public Ref {
public:
    explicit Touch(int id = 0) : id_(id) {}
    int getID() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    // Window coordinates (origin top-left, pixels).
    const Vec2& getLocationInView() const { return inView_; }
    const Vec2& getPreviousLocationInView() const { return previousInView_; }

    // The first call sets all positions alike, so the first delta is zero; later calls shift
    // current to previous and leave the start alone. After (10, 10) and then (14, 13), getDelta
    // gives (4, 3) and the start is still (10, 10).
    void setTouchInfo(const Vec2& glLocation, const Vec2& viewLocation) {
        if (!started_) {
            start_ = previous_ = location_ = glLocation;
            previousInView_ = inView_ = viewLocation;
            started_ = true;
            return;
        }
        previous_ = location_;
        previousInView_ = inView_;
        location_ = glLocation;
        inView_ = viewLocation;
    }

private:
    int id_;
    bool started_ = false;
    Vec2 location_, previous_, start_, inView_, previousInView_;
};

class Event {};

} // namespace engine

#pragma once
// The window: frame size in pixels, the design resolution and how it maps onto the frame.
// Turns window touches into GL touches for the dispatcher.
#include "engine/touch/Touch.h"
#include "engine/base/Types.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH, UNKNOWN };

class GLView : public Ref {
public:
    static GLView* create(const std::string& name = "brakmoor");
    ~GLView() override;

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    const Rect& getViewPortRect() const { return viewport_; }
    void setDPI(int dpi) { dpi_ = dpi; }
    int getDPI() const { return dpi_; }
    const std::string& getViewName() const { return name_; }

    // Window coordinates: pixels, origin top-left.
    void handleTouchesBegin(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys);
    void handleTouchesMove(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys);
    void handleTouchesEnd(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys);
    void handleTouchesCancel(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys);
    // Design-space (GL) point of a window point.
    Vec2 toGL(float x, float y) const;
    // Window point of a design-space point (inverse of toGL).
    Vec2 toWindow(const Vec2& gl) const;

private:
    GLView() = default;
    void updateScale();
    std::vector<Touch*> collect(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys,
                                bool create, bool finish);

    std::string name_;
    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::UNKNOWN;
    float scaleX_ = 1.f, scaleY_ = 1.f;
    Rect viewport_;
    int dpi_ = 160;
    std::map<int, Touch*> touches_;
};

} // namespace engine

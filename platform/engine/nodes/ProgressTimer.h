#pragma once
// A progress timer over a sprite: the bar kind shows the part of the sprite given by the
// percentage, growing from the mid-point in the directions of the change rate.
#include "engine/nodes/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    void setMidpoint(const Vec2& point) { midpoint_ = point; }
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate) { changeRate_ = rate; }
    const Vec2& getBarChangeRate() const { return changeRate_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    Sprite* getSprite() const { return sprite_; }

    void paint(Painter& painter) override;

    std::string typeName() const override { return "ProgressTimer"; }
    void describe(std::string& out) const override;

protected:
    ProgressTimer() = default;
    bool initWithSprite(Sprite* sprite);

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1.f, 1.f};
    float percentage_ = 0.f;
};

} // namespace engine

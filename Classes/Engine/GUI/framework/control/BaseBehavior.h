#pragma once
// A reaction a BaseButton plugs in; the base reacts to nothing.
namespace engine {
class Touch;
}

class BaseButton;

class BaseBehavior {
public:
    BaseBehavior() = default;
    virtual ~BaseBehavior() = default;
    virtual void onTouchBegan(engine::Touch* touch, BaseButton* button);
    virtual void onTouchMoved(engine::Touch* touch, BaseButton* button);
    virtual void onTouchEnded(engine::Touch* touch, BaseButton* button);
    virtual void onCanceled(BaseButton* button);
    virtual void setVisible(bool visible);
    virtual void onAdd(BaseButton* button);
    virtual void updatePos(BaseButton* button);

    int getId() const { return id; }
    void setId(int value) { id = value; }

protected:
    int id = 0;
};

#pragma once
// A one-line text box over a scale-nine background. A tap on it gives it the keyboard's focus, as
// on a phone; the keyboard's text (the host's console here) goes to the box with focus. A
// password box keeps its text out of the scene dump (only its length shows).
#include "engine/labels/OwnedLabel.h"
#include "engine/nodes/Node.h"
#include "engine/touch/TouchDispatcher.h"

#include <functional>
#include <string>

namespace engine {

class EditBox : public Node, public TouchDelegate {
public:
    enum class InputFlag { Text, Password, InitialCapsWord };
    enum class ReturnType { Default, Done, Send, Search, Go };

    static EditBox* create(const Size& size, const std::string& backgroundFile = "");

    // Cut to the maximum length in characters.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setPlaceHolder(const std::string& text) { placeHolder_ = text; }
    const std::string& getPlaceHolder() const { return placeHolder_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }
    void setFont(const std::string& name, float size) {
        fontName_ = name;
        fontSize_ = size;
    }
    const std::string& getFontName() const { return fontName_; }
    // The colour of the text typed (the placeholder keeps its own).
    void setFontColor(const Color3B& color) { fontColor_ = color; }
    const Color3B& getFontColor() const { return fontColor_; }
    float getFontSize() const { return fontSize_; }
    void setTouchPriority(int priority) { touchPriority_ = priority; }
    int getTouchPriority() const { return touchPriority_; }

    // The box the keyboard types into, or null: the last one tapped, while it is on the stage.
    static EditBox* focused();
    void attachWithIME();
    void detachWithIME();
    // What the keyboard types: added at the end, without control characters, cut to the maximum
    // length.
    void insertText(const std::string& text);
    // The keyboard's return key: the owner's callback, when it set one.
    void setReturnCallback(std::function<void()> callback) { onReturn_ = std::move(callback); }
    void pressReturn() {
        if (onReturn_) onReturn_();
    }

    // A tap that begins and ends on the box gives it the focus; the touch goes on to whatever
    // else takes it (the box swallows nothing).
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void onEnter() override;
    void onExit() override;

    // Its text (stars for a password) or else its placeholder text, unless a label child shows it.
    void paint(Painter& painter) override;
    ~EditBox() override;

    std::string typeName() const override { return "EditBox"; }
    void describe(std::string& out) const override;

protected:
    EditBox() = default;

private:
    bool isTouchOn(const Touch* touch) const;
    std::string text_;
    std::string placeHolder_;
    std::string fontName_;
    float fontSize_ = 0.f;
    Color3B fontColor_ = Color3B(255, 255, 255);
    int maxLength_ = -1;
    int touchPriority_ = 0;
    InputFlag inputFlag_ = InputFlag::Text;
    ReturnType returnType_ = ReturnType::Default;
    std::function<void()> onReturn_;
    // What paint shows, made when first painted (not a child: the scene dump stays as it was).
    OwnedLabel shown_;
};

} // namespace engine

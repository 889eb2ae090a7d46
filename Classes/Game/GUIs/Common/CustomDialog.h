#pragma once
// The game's one message box: a title, a text, an optional accept button and a close button,
// built from "tarn_gui/NewProject/pop_up.json" and reused for every message.
//
// Open it with a static startDialog (title and text as localisation keys; ready texts pass
// through), then adjust the instance (labels, price, extra node). Once the box is gone exactly one
// callback runs: the accept call func when accepted, the close call func when closed, and only
// when the matching call func is missing the close callback's acceptCallBack or callBack.
// Callbacks stored for a use that never ended through a button (all dialogs hidden at once, the
// screen torn down) are forgotten, so they never run on a later use.
#include "Engine/GUI/framework/Popup.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/labels/TextAlignment.h"

#include <functional>
#include <string>
#include <vector>

class CloseCallBack;
class ORVOGUIObject;
class LabelBM;

namespace engine {
class CallFunc;
}
namespace CustomExt {
class UIWidget;
class UILayer;
} // namespace CustomExt
namespace fr {
class Button;
}

class CustomDialog : public fr::Popup, public DialogInstance<CustomDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/pop_up.json";
    static constexpr int kTextTag = 150;
    static constexpr int kCloseLabelTag = 150;
    static constexpr int kAcceptLabelTag = 200;
    static constexpr int kPriceTag = 10;
    static constexpr int kPriceAmountTag = 1;
    static constexpr int kPriceIconTag = 2;
    static constexpr int kExtraNodeTag = 5;
    static constexpr int kButtonPriority = -20000;
    // The buttons' node names, for a person driving the box by name (the desktop's console).
    static constexpr const char* kAcceptButtonName = "messageAccept";
    static constexpr const char* kCloseButtonName = "messageClose";

    // Null when the layout or its close button cannot be had (a box that cannot close would
    // hold the screen for good).
    static CustomDialog* create();
    ~CustomDialog() override;
    bool init() override;

    static void startDialog(CloseCallBack* callBack, const std::string& title, const std::string& text,
                            bool showAccept);
    static void startDialog(CloseCallBack* callBack, engine::CallFunc* onAccept, const std::string& title,
                            const std::string& text, bool showAccept);
    // The message of the start-up and log-in screens: ready texts, the accept button alone (both
    // buttons when `onlyAccept` is false) under `acceptLabel` ("" keeps its label), and
    // `onAccept` run once the box is accepted.
    static void showMessage(const std::string& title, const std::string& text, const std::string& acceptLabel,
                            std::function<void()> onAccept = nullptr, bool onlyAccept = true);
    // The box is up on the running scene.
    static bool isShowing();

    virtual void setText(const std::string& text);
    // The text the box shows now.
    const std::string& getText() const { return shownText; }
    virtual void setTitle(const std::string& text);
    virtual void setAcceptLabel(const std::string& text);
    // Not owned; may be null.
    virtual void setCloseCallBack(CloseCallBack* callBack);
    // Kept with a reference until it runs or is dropped.
    virtual void setCloseCallFunc(engine::CallFunc* callFunc);
    // Clears the close call func, shows the box and plays the opening animation.
    virtual void startDialog();
    virtual void showText();
    virtual void showCloseButton(bool show);
    virtual void close(engine::Ref* sender, unsigned event);
    // Run at the end of the closing animations: hides the box, then runs the one callback.
    virtual void remove(engine::Node* node);
    virtual void accept(engine::Ref* sender, unsigned event);
    virtual void showAcceptButton(bool show);
    virtual void setAcceptCallBack(engine::CallFunc* callFunc);
    virtual void setAcceptLabelUranium(const std::string& text);

    void setTextAlignLeft(const std::string& text);
    void showOnlyTextMessage(const std::string& text, engine::TextHAlignment alignment);
    void setCloseLabel(const std::string& text);
    // The amount in the premium currency with its icon on the accept button.
    void setAcceptLabelG(int amount);
    void showOnlyAcceptButton();
    // One extra node in the body (a second one replaces the first), shown once the box has opened.
    void AddSprite(engine::Node* node);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    // A button a person can press now: its node name and the text it shows.
    struct ShownButton {
        std::string name;
        std::string label;
    };
    // The accept button first, then the close button; only those shown.
    std::vector<ShownButton> shownButtons() const;
    // Presses the accept button when it is shown, else the close button when it is; false when
    // neither is (the box is closing).
    bool pressShownButton();

    bool isAccepted() const { return accepted; }
    CloseCallBack* getCloseCallBack() const { return closeCallBack; }
    engine::CallFunc* getAcceptCallFunc() const { return acceptCallFunc; }
    engine::CallFunc* getCloseCallFunc() const { return closeCallFunc; }
    fr::Button* getAcceptButton() const { return acceptButton; }
    fr::Button* getCloseButton() const { return closeButton; }
    CustomExt::UIWidget* getRootWidget() const { return rootWidget; }
    CustomExt::UIWidget* getWidget(const std::string& name) const;
    // The box picture's width (the body text is wrapped to it).
    float getPictureWidth() const;
    std::string typeName() const override { return "CustomDialog"; }

protected:
    void replaceText(const std::string& text, float wrap, engine::TextHAlignment alignment);
    LabelBM* buttonLabel(fr::Button* button, int tag) const;
    bool isAcceptShown() const;
    bool isCloseShown() const;
    void replacePriceNode(engine::Node* price);
    void removeExtraNodes();
    void dropCallbacks();
    void onClosingDone();

    bool accepted = false;
    CustomExt::UILayer* uiLayer = nullptr;
    CustomExt::UIWidget* rootWidget = nullptr;
    ORVOGUIObject* bgImage = nullptr;
    CustomExt::UIWidget* titleWidget = nullptr;
    CustomExt::UIWidget* notifyWidget = nullptr;
    ORVOGUIObject* acceptWidget = nullptr;
    fr::Button* acceptButton = nullptr;
    fr::Button* closeButton = nullptr;
    engine::Vec2 acceptPos;
    engine::Vec2 closePos;
    engine::Vec2 textPos;

    CloseCallBack* closeCallBack = nullptr;     // not owned
    engine::CallFunc* acceptCallFunc = nullptr; // one reference
    engine::CallFunc* closeCallFunc = nullptr;  // one reference

    bool removing = false;    // inside remove(): its own exit keeps what it is about to run
    bool reattaching = false; // show() moving the box to another screen
    std::string shownText;
};

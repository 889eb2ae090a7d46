#pragma once
// The base of the game's modal dialogs: one content node that opens and closes with a fixed
// animation, every touch that reaches a visible dialog consumed, a place in the city
// controller's list of open dialogs while on the stage, and a texture purge asked for once it
// has left the stage.
//
// A dialog class derives from BasePopupDialog and DialogInstance<itself>, builds its layout in
// init() (or initGUI()) with loadLayout(), wires its buttons with wireButton() to its
// onButtonClick, fills its widgets in an override of startDialog() that calls the base, and
// closes through closeDialog() (animated) or remove() (at once).
#include "Engine/GUI/framework/Popup.h"

#include <string>

namespace engine {
class CallFunc;
}
namespace CustomExt {
class UIWidget;
}
namespace fr {
class Button;
}

class BasePopupDialog : public fr::Popup {
public:
    // Raised each time a dialog leaves the stage; the city controller's next tick clears it and
    // removes the textures no node uses any more.
    static bool clearCache;

    ~BasePopupDialog() override;
    bool init() override;
    void setVisible(bool visible) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    // Shows the dialog and plays the opening animation (finishStart runs at its end).
    virtual void startDialog();
    virtual void finishStart();
    // Plays the closing animation, then remove().
    virtual void closeDialog();
    // Hides the dialog and takes it off the stage.
    virtual void remove();
    // Kept with a reference for the subclass to run when the player accepts.
    virtual void setAcceptCallBack(engine::CallFunc* callFunc);

    // Sprites at every depth under `node`: full opacity, or a 0.15 s fade-out.
    static void setChildFadeIn(engine::Node* node, int n);
    static void setChildFadeOut(engine::Node* node, int n);

    void setContentNode(engine::Node* node) { contentNode = node; }
    engine::Node* getContentNode() const { return contentNode; }
    engine::CallFunc* getAcceptCallBack() const { return acceptCallFunc; }
    std::string typeName() const override { return "BasePopupDialog"; }

protected:
    // The usual layout set-up: the layout file under the visible screen in a UI layer that
    // becomes the content node, "bgImage" scaled by the screen's smallest scale. Null (with a log
    // line) when the file cannot be read.
    CustomExt::UIWidget* loadLayout(const std::string& file);
    // The push button hosted by the widget `name` gets `tag` and calls `handler` on this dialog
    // for touch-up-inside; null when the layout has no such button.
    fr::Button* wireButton(CustomExt::UIWidget* root, const std::string& name, int tag,
                           engine::SEL_ControlHandler handler);

    void onOpened();
    void onClosed();

    engine::Node* contentNode = nullptr; // a child of the dialog, not owned
    engine::CallFunc* acceptCallFunc = nullptr;
};

/*
 * Reads the current CustomDialog into a plain ShownMessageBox that tests can compare with an
 * expected one, and taps its accept button. Comparison and printing follow the same rule: a label
 * matters only while its button is shown.
 */
#include "MessageBoxProbe.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Fingers.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "widgets/UILabelBMFont.h"

namespace testing_support {

ShownMessageBox shownMessageBox() {
    ShownMessageBox shown;
    CustomDialog* box = CustomDialog::getCurInstance();
    // Without a dialog the result keeps its defaults: not showing, empty texts, no buttons.
    if (!box) return shown;
    shown.showing = CustomDialog::isShowing();
    if (auto* title = dynamic_cast<CustomExt::UILabelBMFont*>(box->getWidget("title")))
        shown.title = title->getStringValue();
    shown.text = box->getText();
    // A missing button, or a child under that tag that is no LabelBM, gives an empty string.
    auto labelOn = [](fr::Button* button, int tag) {
        auto* label = button ? dynamic_cast<LabelBM*>(button->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : std::string();
    };
    shown.acceptLabel = labelOn(box->getAcceptButton(), CustomDialog::kAcceptLabelTag);
    shown.closeLabel = labelOn(box->getCloseButton(), CustomDialog::kCloseLabelTag);
    shown.acceptShown = box->getAcceptButton() && box->getAcceptButton()->isVisible();
    shown.closeShown = box->getCloseButton()->isVisible();
    shown.onlyAccept = shown.acceptShown && !shown.closeShown;
    return shown;
}

ShownMessageBox acceptOnlyBox(const std::string& title, const std::string& text, const std::string& acceptLabel) {
    ShownMessageBox box;
    box.showing = true;
    box.title = title;
    box.text = text;
    box.acceptLabel = acceptLabel;
    box.acceptShown = true;
    box.onlyAccept = true;
    return box;
}

// onlyAccept is left out because shownMessageBox() derives it from the two button flags. With both
// close buttons hidden, close labels "No" and "" still compare equal.
bool operator==(const ShownMessageBox& a, const ShownMessageBox& b) {
    return a.showing == b.showing && a.title == b.title && a.text == b.text && a.acceptShown == b.acceptShown &&
           a.closeShown == b.closeShown && (!a.acceptShown || a.acceptLabel == b.acceptLabel) &&
           (!a.closeShown || a.closeLabel == b.closeLabel);
}

// GoogleTest finds this by argument-dependent lookup and prints the box in failure messages.
void PrintTo(const ShownMessageBox& box, std::ostream* out) {
    *out << (box.showing ? "up" : "not up") << ", title \"" << box.title << "\", text \"" << box.text << "\", accept "
         << (box.acceptShown ? "\"" + box.acceptLabel + "\"" : std::string("hidden")) << ", close "
         << (box.closeShown ? "\"" + box.closeLabel + "\"" : std::string("hidden"));
}

bool tapMessageBoxAccept() {
    CustomDialog* box = CustomDialog::getCurInstance();
    if (!box || !CustomDialog::isShowing()) return false;
    fr::Button* accept = box->getAcceptButton();
    if (!accept || !accept->isVisible()) return false;
    const engine::Size size = accept->getContentSize();
    // The middle is taken in the button's own coordinates, (60, 20) for a 120 x 40 button, then
    // converted to world space, so the tap follows the button's position and scale.
    const engine::Vec2 p = accept->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    Fingers finger;
    finger.up(finger.down(p.x, p.y), p.x, p.y);
    return true;
}

} // namespace testing_support

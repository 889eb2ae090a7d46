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
    if (!box) return shown;
    shown.showing = CustomDialog::isShowing();
    if (auto* title = dynamic_cast<CustomExt::UILabelBMFont*>(box->getWidget("title")))
        shown.title = title->getStringValue();
    shown.text = box->getText();
    if (fr::Button* accept = box->getAcceptButton()) {
        if (auto* label = dynamic_cast<LabelBM*>(accept->getChildByTag(CustomDialog::kAcceptLabelTag)))
            shown.acceptLabel = label->getString();
    }
    shown.onlyAccept = !box->getCloseButton()->isVisible();
    return shown;
}

bool tapMessageBoxAccept() {
    CustomDialog* box = CustomDialog::getCurInstance();
    if (!box || !CustomDialog::isShowing()) return false;
    fr::Button* accept = box->getAcceptButton();
    if (!accept || !accept->isVisible()) return false;
    const engine::Size size = accept->getContentSize();
    const engine::Vec2 p = accept->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    Fingers finger;
    finger.up(finger.down(p.x, p.y), p.x, p.y);
    return true;
}

} // namespace testing_support

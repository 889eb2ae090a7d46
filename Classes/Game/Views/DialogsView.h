#pragma once
// What the code below the screens asks of the common dialogs: the message box, the short
// notices, the waiting overlay and the offer to buy a shortfall. The screens install their
// implementation at launch; until then (tests, the headless battle, the benchmark) every call is
// neutral: nothing opens, nothing is shown and no continuation runs.
//
// The message box is opened by one of the start calls and then adjusted through the set calls,
// which act on the box that is up (nothing when none is).
#include "Engine/Utility/GameProvider.h"
#include "engine/base/Types.h"

#include <functional>
#include <string>

class CloseCallBack;
namespace engine {
class CallFunc;
}

class DialogsView : public GameProvider<DialogsView> {
public:
    virtual ~DialogsView() = default;

    // ---- the message box ------------------------------------------------------------------
    // Title and text as localisation keys (ready texts pass through); the close callback's
    // acceptCallBack or callBack runs once the box goes.
    virtual void startDialog(CloseCallBack*, const std::string&, const std::string&, bool) {}
    // The same, with `onAccept` run when it is accepted.
    virtual void startDialog(CloseCallBack*, engine::CallFunc*, const std::string&, const std::string&, bool) {}
    // The message of the start-up and log-in screens: ready texts, the accept button alone (both
    // when `onlyAccept` is false) under `acceptLabel` ("" keeps its label).
    virtual void showMessage(const std::string&, const std::string&, const std::string&,
                             std::function<void()> = nullptr, bool = true) {}
    // The box is up on the running scene.
    virtual bool isMessageShowing() const { return false; }
    // Takes the box down without running its callbacks (the screen's popup stack hides it).
    virtual void hideMessage() {}
    virtual void setMessageTitle(const std::string&) {}
    virtual void setMessageText(const std::string&) {}
    virtual void setAcceptLabel(const std::string&) {}
    // The amount in the premium currency with its icon on the accept button.
    virtual void setAcceptLabelG(int) {}
    virtual void setCloseLabel(const std::string&) {}
    virtual void showOnlyAcceptButton() {}
    // Not owned; may be null.
    virtual void setCloseCallBack(CloseCallBack*) {}
    virtual CloseCallBack* getCloseCallBack() const { return nullptr; }
    virtual void setCloseCallFunc(engine::CallFunc*) {}
    // The open box in front of everything else on its screen.
    virtual void bringMessageToFront() {}

    // ---- short floating notices --------------------------------------------------------------
    virtual void popUpNotify(const std::string&, const engine::Color3B&) {}
    virtual void popUpNotifyTextColor(const std::string&, const engine::Color3B&, const std::string&,
                                      const engine::Color3B&, const std::string&, const engine::Color3B&,
                                      const std::string&, const engine::Color3B&) {}
    // G paid and dark elixir gained; uranium bought.
    virtual void popUpGetDElixir(long, long, const engine::Color3B&) {}
    virtual void popUpBuyUranium(long, long) {}

    // ---- the waiting overlay ---------------------------------------------------------------
    virtual void showWaiting() {}
    virtual void hideWaiting() {}

    // ---- the offer to buy what is missing ---------------------------------------------------
    // `onBought` runs once the shortfall (or the time) is bought.
    virtual void startBuyResDialog(engine::CallFunc*, int, int, int, int) {}
    virtual void startBuyTimeDialog(engine::CallFunc*, const std::string&, const std::string&, int) {}
};

/*
 * Lets code that holds only a DialogsView raise message boxes, notices, a waiting overlay and
 * purchase offers. The message methods take no handle to a box, so showing, relabelling, asking
 * and hiding all refer to one implied message box.
 */
#pragma once
// The common dialogs behind DialogsView: the message box (CustomDialog), the notices
// (TextNotify), the waiting overlay (WaitingGUI) and the shortfall offer (BuyResDialog).
#include "Game/Views/DialogsView.h"

// Holds no data and adds no method of its own: each member is an override, so a signature changed
// here must change in DialogsView too, or the build stops.
class GameDialogs : public DialogsView {
public:
    void startDialog(CloseCallBack* callBack, const std::string& title, const std::string& text,
                     bool showAccept) override;
    void startDialog(CloseCallBack* callBack, engine::CallFunc* onAccept, const std::string& title,
                     const std::string& text, bool showAccept) override;
    void showMessage(const std::string& title, const std::string& text, const std::string& acceptLabel,
                     std::function<void()> onAccept, bool onlyAccept) override;
    bool isMessageShowing() const override;
    void hideMessage() override;
    void setMessageTitle(const std::string& text) override;
    void setMessageText(const std::string& text) override;
    void setAcceptLabel(const std::string& text) override;
    void setAcceptLabelG(int amount) override;
    void setCloseLabel(const std::string& text) override;
    void showOnlyAcceptButton() override;
    void setCloseCallBack(CloseCallBack* callBack) override;
    CloseCallBack* getCloseCallBack() const override;
    void setCloseCallFunc(engine::CallFunc* callFunc) override;
    void bringMessageToFront() override;

    void popUpNotify(const std::string& text, const engine::Color3B& colour) override;
    void popUpNotifyTextColor(const std::string& text, const engine::Color3B& colour, const std::string& part1,
                              const engine::Color3B& colour1, const std::string& part2, const engine::Color3B& colour2,
                              const std::string& part3, const engine::Color3B& colour3) override;
    // Amounts are long, whose width differs by platform; 2147483647 is the largest value that each
    // of them can carry.
    void popUpGetDElixir(long paid, long gained, const engine::Color3B& colour) override;
    void popUpBuyUranium(long paid, long gained) override;

    void showWaiting() override;
    void hideWaiting() override;

    // The four amounts are plain ints in a row, so swapped arguments still compile. The order is
    // gold, elixir, dark elixir, g, as in the column builders of InfoBar.
    void startBuyResDialog(engine::CallFunc* onBought, int gold, int elixir, int darkElixir, int g) override;
    void startBuyTimeDialog(engine::CallFunc* onBought, const std::string& title, const std::string& text,
                            int price) override;
};

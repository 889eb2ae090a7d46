#pragma once
// The join request for a clan that takes members by request: a message of at most 20 letters,
// preset again at each opening, sent with the clan's id (3005).
#include "Game/Data/ClanInfoStruct.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

namespace engine {
class EditBox;
}

class SendRequestJoinGUI : public BasePopupDialog, public DialogInstance<SendRequestJoinGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/send_request.json";
    static constexpr int kMessageLength = 20;
    static SendRequestJoinGUI* create() { return createDialog<SendRequestJoinGUI>(); }
    bool init() override;
    void startDialog() override;
    std::string typeName() const override { return "SendRequestJoinGUI"; }

    void setClan(const ClanInfoStruct& info) { clan = info; }
    void accept(engine::Ref* sender, unsigned event);
    void close(engine::Ref* sender, unsigned event);
    engine::EditBox* getMessageBox() const { return messageBox; }

protected:
    ClanInfoStruct clan;
    engine::EditBox* messageBox = nullptr;
};

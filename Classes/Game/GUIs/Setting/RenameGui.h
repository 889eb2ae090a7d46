#pragma once
// The rename popup: the player's shown name changed for a price in G that rises with each
// change, within the configured number of changes. Built anew at each opening: it forgets
// itself when it leaves the stage.
#include "Game/GUIs/Common/BasePopupDialog.h"

#include <deque>
#include <string>

namespace engine {
class EditBox;
}

class RenameGui : public BasePopupDialog {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/rename.json";
    static constexpr const char* kCostKey = "changeNameCost";
    // The name rule counts bytes; the box counts characters.
    static constexpr size_t kMinNameBytes = 3;
    static constexpr size_t kMaxNameBytes = 20;
    static constexpr int kMaxNameChars = 20;
    // Renames from this count on cost the price at this index.
    static constexpr int kLastPriceIndex = 2;
    static constexpr float kFontSize = 16.f;

    static RenameGui* create();
    static RenameGui* getInstance();
    static RenameGui* getCurInstance() { return instance; }
    static void destroyInstance();
    ~RenameGui() override;
    bool init() override;
    void onExit() override;

    virtual void accept(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);

    // The price in G of the rename after `count` renames from the configured table; false (with
    // a log line) when the table is missing, empty or not numbers.
    static bool priceForCount(int count, int& price);

    // A rename sent and not answered yet: what it replaced.
    struct Pending {
        std::string previousName;
        int previousCount = 0;
    };
    // The server's answer to the oldest rename sent: a refusal puts its name and count back.
    static void onChangeNameAnswer(int error);
    static std::deque<Pending>& pending();

    engine::EditBox* getNameBox() const { return nameBox; }
    fr::Button* getAcceptButton() const { return acceptButton; }
    CustomExt::UIWidget* getRoot() const { return root; }
    std::string typeName() const override { return "RenameGui"; }

private:
    void showNameMessage(const std::string& textKey);

    static RenameGui* instance;
    CustomExt::UIWidget* root = nullptr; // under the content node
    engine::EditBox* nameBox = nullptr;  // a child of "bgInput"
    fr::Button* acceptButton = nullptr;  // hosted by "button"
    bool priceKnown = false;
    int price = 0;
};

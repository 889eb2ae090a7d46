#pragma once
// The clan tournament's picture tutorial ("json/GuideEvents.json"): one picture a page, fetched
// by address (TopClanImageLoader) in the player's language, with next ("L_UNDERSTAND" on the last
// page, which closes) and previous.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class TopClanTutorialDialog : public BasePopupDialog, public DialogInstance<TopClanTutorialDialog> {
public:
    static constexpr int kPictureTag = 141;
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/TopClanTutorial.json";

    static TopClanTutorialDialog* create() { return createDialog<TopClanTutorialDialog>(); }
    bool init() override;
    void startDialog() override;

    // Shows the picture; none changes nothing.
    virtual void updateImage(engine::Sprite* sprite);
    // The page's picture could not be fetched: the placeholder in its place.
    virtual void imageFailed();
    void onNext(engine::Ref* sender, unsigned event);
    void onPrevious(engine::Ref* sender, unsigned event);
    void close(engine::Ref* sender, unsigned event);

    engine::Node* getPictureArea() const { return pictureArea; }
    CustomExt::UIWidget* getRoot() const { return root; }
    int getPage() const { return page; }
    const std::vector<std::string>& getPictures() const { return pictureUrls; }
    std::string typeName() const override { return "TopClanTutorialDialog"; }

private:
    void initGUI();
    void initData();
    void loadPage();
    void showLast(bool last);

    CustomExt::UIWidget* root = nullptr;
    engine::Node* pictureArea = nullptr;
    std::vector<std::string> pictureUrls;
    int page = 0;
};

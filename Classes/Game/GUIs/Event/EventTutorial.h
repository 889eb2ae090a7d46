#pragma once
// The event picture tutorials: a slide show of pictures fetched by address (ImageLoader), one per
// page, with back, forward ("L_UNDERSTAND" on the last page) and exit. Between a page turn and
// the page's picture the loading mark turns and forward and back do nothing; a picture that
// cannot be fetched leaves a placeholder and the buttons usable again.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/base/Types.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class EventTutorial : public BasePopupDialog, public DialogInstance<EventTutorial> {
public:
    static constexpr int kPictureTag = 141;
    static constexpr int kExitTag = 0;
    static constexpr int kForwardTag = 1;
    static constexpr int kBackTag = 2;
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/OlympusTutorialDialog.json";
    static constexpr const char* kPlaceholder = "tarn_gui/NewProject/img/icon_gray.png";

    static EventTutorial* create() { return createDialog<EventTutorial>(); }
    ~EventTutorial() override;
    bool init() override;

    // Opens on page 0 of the pictures (adapted to the language); the actions are held until run.
    virtual void startDialog(engine::CallFunc* accept, engine::CallFunc* close, const std::string& title,
                             const std::vector<std::string>& pictures);
    // Again with the pictures already given.
    void startDialog() override;
    void setAcceptCallBack(engine::CallFunc* action) override;
    void setCloseCallBack(engine::CallFunc* action);
    virtual void initGUI();
    // Shows the picture (none: only ends the wait).
    virtual void updateImage(engine::Sprite* sprite);
    // The picture could not be fetched: the placeholder, and the buttons usable again.
    virtual void imageFailed();

    void showLoading();
    void hideLoading();
    void setTouchEnableButton(bool enabled);
    void onButtonClick(engine::Ref* sender, unsigned event);

    // The address with the language's folder ("th", "id", "en") before its file name; Vietnamese
    // and an address without a path stay as they are.
    static std::string updateImgUrlByLanguage(const std::string& address);
    static std::string updateImgUrlByLanguage(const std::string& address, int language);
    static void updateImgUrlListByLanguage(std::vector<std::string>& addresses);

    engine::Node* getPictureArea() const { return pictureArea; }
    engine::Node* getLoadingMark() const { return loadingMark; }
    bool areButtonsEnabled() const { return buttonsEnabled; }
    CustomExt::UIWidget* getRoot() const { return root; }
    int getPage() const { return page; }
    const std::vector<std::string>& getPictures() const { return pictures; }
    std::string typeName() const override { return "EventTutorial"; }

protected:
    void buildFrom(const char* layoutFile);
    void showPicture(engine::Sprite* sprite, engine::Size size);
    void initData();
    void loadPage();
    void turnTo(int page);

    CustomExt::UIWidget* root = nullptr;
    engine::Node* pictureArea = nullptr;
    engine::Node* loadingMark = nullptr;
    bool buttonsEnabled = false;
    engine::Vec2 forwardPosition;
    engine::Vec2 backPosition;
    float forwardX = 0;
    std::string title;
    std::vector<std::string> pictures;
    int page = 0;
    engine::CallFunc* acceptAction = nullptr;
    engine::CallFunc* closeAction = nullptr;
};

// The same slide show in the small frame.
class EventTutorialSmallDialog : public EventTutorial, public DialogInstance<EventTutorialSmallDialog> {
public:
    static constexpr const char* kSmallLayoutFile = "tarn_gui/NewProject/SmallTutorialDialog.json";
    using DialogInstance<EventTutorialSmallDialog>::getInstance;
    using DialogInstance<EventTutorialSmallDialog>::getCurInstance;
    using DialogInstance<EventTutorialSmallDialog>::destroyInstance;
    static EventTutorialSmallDialog* create() { return createDialog<EventTutorialSmallDialog>(); }
    void initGUI() override;
    void updateImage(engine::Sprite* sprite) override;
    std::string typeName() const override { return "EventTutorialSmallDialog"; }
};

#pragma once
// The language popup: one of the four languages is chosen with a check mark on its button, and
// accepting switches the texts and the per-language pictures at once. Built on its first opening
// and kept; each opening starts from the language in use.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class LanguageSettingGUI : public BasePopupDialog, public DialogInstance<LanguageSettingGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/LanguaeSetting.json";
    static constexpr const char* kCheckFrame = "language_setting/img_check.png";
    static constexpr const char* kSheetFormat = "tarn_gui/NewProject/local_img_%s.plist";
    static constexpr const char* kLocalPictureMark = "local_img_";
    static constexpr int kAcceptTag = 101;

    // A language button: its widget, tag (the language id) and picture-set code.
    struct Choice {
        const char* widget;
        int language;
        const char* pictureSet;
    };
    static const std::vector<Choice>& choices();

    static LanguageSettingGUI* create() { return createDialog<LanguageSettingGUI>(); }
    ~LanguageSettingGUI() override;

    void startDialog() override;
    virtual void initGUI();
    virtual void initData();
    virtual void updateData();
    void onButtonClick(engine::Ref* sender, unsigned event);
    // The choosing and applying of a button's tag.
    void choose(int tag);
    void addSelectedImage(fr::Button* button);
    virtual void changeLanguage();
    virtual void updateAchievement();
    virtual void close();

    int getChosenLanguage() const { return chosenLanguage; }
    const std::string& getChosenPictureSet() const { return chosenPictureSet; }
    engine::Sprite* getCheckMark() const { return checkMark.get(); }
    fr::Button* getLanguageButton(int language) const;
    CustomExt::UIWidget* getRoot() const { return root; }
    std::string typeName() const override { return "LanguageSettingGUI"; }

    // Drops every texture keyed with kLocalPictureMark, with the frames of its sheet when that
    // sheet was loaded.
    static void dropLocalPictures();

private:
    CustomExt::UIWidget* root = nullptr;      // under the content node
    std::vector<fr::Button*> languageButtons; // children of the layout, in choices() order
    engine::RefPtr<engine::Sprite> checkMark; // on the chosen button while the popup is built
    int chosenLanguage = 0;
    std::string chosenPictureSet = "vn";
};

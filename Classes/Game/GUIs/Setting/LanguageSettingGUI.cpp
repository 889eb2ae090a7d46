/*
 * Lets the player pick a language and switches texts and language pictures when the pick is
 * accepted. Each opening copies the language in use into chosenLanguage and chosenPictureSet, and
 * taps change just these two and the check mark. The accept button then runs changeLanguage, which
 * drops popups and pictures of the old language, sets the new one and loads its picture sheet.
 * Leaving by the exit button throws the pick away, because the next opening reads the current
 * language again.
 */
#include "Game/GUIs/Setting/LanguageSettingGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/AchievementGUI.h"
#include "Game/GUIs/Event/BetHistoryGUI.h"
#include "Game/GUIs/Items/UpgradeJewels.h"
#include "Game/GUIs/Setting/SettingGUI.h"
#include "Game/GUIs/Payment/FirstBuyGDialog.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

#include <string>
#include <vector>

namespace {
// A sheet's picture is the sheet's name with one of these endings in place of ".plist".
const char* const kPictureEndings[] = {".pvr.ccz", ".png"};

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
} // namespace

// The order of the rows matters: initGUI fills languageButtons in the same order, and
// getLanguageButton pairs the two by index.
const std::vector<LanguageSettingGUI::Choice>& LanguageSettingGUI::choices() {
    // English has no picture set of its own.
    static const std::vector<Choice> table = {
        {"btn_vietnamese", LanguageManager::VIETNAMESE, "vn"},
        {"btn_thailand", LanguageManager::THAI, "th"},
        {"btn_indo", LanguageManager::INDONESIAN, "id"},
        {"btn_english", LanguageManager::ENGLISH, "vn"},
    };
    return table;
}

LanguageSettingGUI::~LanguageSettingGUI() = default;

// After a failed layout load root is still null, so the next opening tries initGUI again. initData
// must run before updateData, which marks the button of the language just read.
void LanguageSettingGUI::startDialog() {
    if (!root) initGUI();
    initData();
    updateData();
    BasePopupDialog::startDialog();
}

void LanguageSettingGUI::initGUI() {
    setName("LanguageSettingGUI");
    root = loadLayout(kLayoutFile);
    if (!root) return; // opens empty; nothing to choose
    using layout_widgets::buttonOrPlainBox;
    if (fr::Button* exit = buttonOrPlainBox(root, "btn_exit", "LanguageSettingGUI")) {
        exit->setName("btn_exit");
        exit->addTargetWithActionForControlEvents(this, control_selector(LanguageSettingGUI::onButtonClick),
                                                  engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        exit->setTag(-1);
    }
    if (fr::Button* accept = buttonOrPlainBox(root, "btn_accept", "LanguageSettingGUI")) {
        accept->setName("btn_accept");
        accept->setTag(kAcceptTag);
        accept->addTargetWithActionForControlEvents(this, control_selector(LanguageSettingGUI::onButtonClick),
                                                    engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    // The list is rebuilt from empty, so a second initGUI cannot leave old pointers in front of
    // the new ones.
    languageButtons.clear();
    for (const Choice& c : choices()) {
        fr::Button* b = buttonOrPlainBox(root, c.widget, "LanguageSettingGUI");
        // A missing button is stored as null rather than skipped, so index i here still belongs to
        // choices()[i].
        languageButtons.push_back(b);
        if (!b) continue;
        b->setName(c.widget);
        // The tag carries the language id to choose(). An id equal to kAcceptTag (101) would be
        // taken for the accept button, so language ids must stay clear of it.
        b->setTag(c.language);
        b->setEnabled(true);
        b->addTargetWithActionForControlEvents(this, control_selector(LanguageSettingGUI::onButtonClick),
                                               engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(kCheckFrame);
    if (!mark) mark = engine::Sprite::create(); // the choice still shows where it stands
    mark->setName("check_mark");
    checkMark.reset(mark);
}

// Starts from Vietnamese with set "vn" and overwrites both when the current language has a row; a
// language outside the table therefore opens with Vietnamese marked.
void LanguageSettingGUI::initData() {
    const int current = LanguageManager::getInstance()->getCurrentLanguage();
    chosenLanguage = LanguageManager::VIETNAMESE;
    chosenPictureSet = "vn";
    for (const Choice& c : choices()) {
        if (c.language != current) continue;
        chosenLanguage = c.language;
        chosenPictureSet = c.pictureSet;
    }
}

void LanguageSettingGUI::updateData() { addSelectedImage(getLanguageButton(chosenLanguage)); }

// The double bound covers a layout that did not load: languageButtons is empty then, and the
// answer is null instead of a read past its end.
fr::Button* LanguageSettingGUI::getLanguageButton(int language) const {
    for (size_t i = 0; i < choices().size() && i < languageButtons.size(); ++i)
        if (choices()[i].language == language) return languageButtons[i];
    return nullptr;
}

void LanguageSettingGUI::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // Closing may drop the last outside reference to the popup; this one holds it until the
    // handler returns.
    engine::RefPtr<LanguageSettingGUI> keep(this);
    // The exit button is told apart by name, before tags are looked at; its tag of -1 would
    // otherwise fall through choose() and select Vietnamese.
    if (node->getName() == "btn_exit")
        close();
    else
        choose(node->getTag());
}

// Accept applies the pick made so far and closes. Another tag is taken as a language id and merely
// moves the pick, with the same fallback to Vietnamese as initData for an id without a row.
void LanguageSettingGUI::choose(int tag) {
    if (tag == kAcceptTag) {
        changeLanguage();
        close();
        return;
    }
    chosenLanguage = LanguageManager::VIETNAMESE;
    chosenPictureSet = "vn";
    for (const Choice& c : choices()) {
        if (c.language != tag) continue;
        chosenLanguage = c.language;
        chosenPictureSet = c.pictureSet;
    }
    addSelectedImage(getLanguageButton(chosenLanguage));
}

void LanguageSettingGUI::addSelectedImage(fr::Button* button) {
    if (!checkMark) return;
    // A node can have one parent, so the mark leaves its old button before joining the new one;
    // checkMark's own reference keeps it alive in between. With a null button it stays detached
    // and no choice is shown.
    checkMark->removeFromParentAndCleanup(true);
    if (!button) return;
    const engine::Size size = button->getContentSize();
    checkMark->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    button->addChild(checkMark.get());
}

void LanguageSettingGUI::dropLocalPictures() {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    auto* files = engine::FileUtils::getInstance();
    // Keys first: removing while walking the cache's map would skip entries.
    std::vector<std::string> keys;
    for (const auto& entry : textures->getTextures())
        if (entry.first.find(kLocalPictureMark) != std::string::npos) keys.push_back(entry.first);
    for (const std::string& key : keys) {
        textures->removeTextureForKey(key);
        // The sheet's name is worked out from the texture key: "local_img_th.pvr.ccz" loses
        // ".pvr.ccz" and gains ".plist", giving "local_img_th.plist".
        std::string sheet = key;
        for (const char* ending : kPictureEndings) {
            if (!endsWith(sheet, ending)) continue;
            sheet.resize(sheet.size() - std::string(ending).size());
            break;
        }
        sheet += ".plist";
        const std::string full = files->fullPathForFilename(sheet);
        // Frames are removed just for a sheet that resolves to a path and was loaded; a picture
        // loaded without its sheet has none to drop.
        if (!full.empty() && frames->isLoaded(full)) frames->removeSpriteFramesFromFile(full);
    }
}

void LanguageSettingGUI::changeLanguage() {
    LanguageManager* languages = LanguageManager::getInstance();
    // Accepting the language already in use changes nothing, so popups and pictures stay as they
    // are.
    if (chosenLanguage == languages->getCurrentLanguage()) return;
    // Popups holding texts of the old language are built again on their next opening.
    FirstBuyGDialog::destroyInstance();
    AchievementGUI::destroyInstance();
    if (BetHistoryGUI* bets = BetHistoryGUI::getCurInstance()) bets->removeFromParentAndCleanup(true);
    UpgradeJewels::destroyInstance();
    SettingGUI::destroyInstance();
    dropLocalPictures();
    // The old pictures are dropped before this point and the new sheet is added after it.
    // updateAchievement must follow, because localizedText has to answer in the new language by
    // then.
    languages->setLanguage(chosenLanguage);
    updateAchievement();
    std::string sheet = kSheetFormat;
    // With set "th" the format becomes "tarn_gui/NewProject/local_img_th.plist". English carries
    // "vn", so going from Vietnamese to English loads the same sheet again.
    CStringUtils::replace(sheet, "%s", chosenPictureSet);
    CustomSpriteFrameCache::addSpriteFramesWithFile(sheet);
}

// Achievements keep their texts as copied strings, so they are filled in anew here. The text keys
// use the achievement's id, not its place in the list: id 7 reads "Achievement_Title_7" and
// "Achievement_Detail_7".
void LanguageSettingGUI::updateAchievement() {
    GameDataMgr* data = GameDataMgr::getInstance();
    const int count = static_cast<int>(data->getAchievements().size());
    for (int i = 0; i < count; ++i) {
        DataAchievement* a = data->getDataAchievement(i);
        if (!a) continue;
        a->title = localizedText("Achievement_Title_" + std::to_string(a->id));
        a->description = localizedText("Achievement_Detail_" + std::to_string(a->id));
    }
    data->updateAllAchievement();
}

void LanguageSettingGUI::close() { closeDialog(); }

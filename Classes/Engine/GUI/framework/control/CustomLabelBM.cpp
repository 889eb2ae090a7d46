/*
 * Builds bitmap-font labels and keeps each one enrolled with the language manager from constructor
 * to destructor, with the next number of a running counter as its id.
 */
#include "Engine/GUI/framework/control/CustomLabelBM.h"

#include "Engine/Utility/LanguageManager.h"

CustomLabelBM* CustomLabelBM::create() {
    auto* l = new CustomLabelBM();
    l->init();
    l->autorelease();
    return l;
}

CustomLabelBM* CustomLabelBM::create(const std::string& text, const std::string& fontFile, float width,
                                     engine::TextHAlignment alignment, const engine::Vec2& imageOffset) {
    auto* l = new CustomLabelBM();
    if (l->initWithString(text, fontFile, width, alignment, imageOffset)) {
        l->autorelease();
        return l;
    }
    // The label was not yet given to the pool, so it is deleted directly; its destructor also
    // takes it off the manager's list.
    delete l;
    return nullptr;
}

CustomLabelBM::CustomLabelBM() : labelId(globalLabelBMID++) { LanguageManager::getInstance()->addLabelBM(this); }

CustomLabelBM::~CustomLabelBM() { LanguageManager::getInstance()->removeLabelBM(this); }

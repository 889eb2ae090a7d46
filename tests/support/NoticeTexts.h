#pragma once
// The texts of the notices on screen, oldest first; none without a notice layer.
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/Common/TextNotify.h"

#include <string>
#include <vector>

namespace testing_support {

inline std::vector<std::string> noticeTexts() {
    std::vector<std::string> texts;
    TextNotify* notify = TextNotify::getCurInstance();
    if (!notify) return texts;
    for (engine::Node* notice : notify->getActiveNotices())
        for (engine::Node* child : notice->getChildren())
            if (auto* label = dynamic_cast<LabelBM*>(child)) texts.push_back(label->getString());
    return texts;
}

} // namespace testing_support

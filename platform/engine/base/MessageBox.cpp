/*
 * Keeps the last text and title shown, with a running count, in file statics, and logs each box.
 */
#include "engine/base/MessageBox.h"

#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
std::string s_text, s_title;
int s_count = 0;
// Registered during static initialisation, so InstanceRegistry::resetStatics() clears this state
// along with the other statics.
const ResetStep resetShown("MessageBox", [] { MessageBox::reset(); });
} // namespace

void MessageBox::show(const std::string& text, const std::string& title) {
    s_text = text;
    s_title = title;
    ++s_count;
    engine::log("MessageBox: %s: %s", title.c_str(), text.c_str());
}
const std::string& MessageBox::lastText() { return s_text; }
const std::string& MessageBox::lastTitle() { return s_title; }
int MessageBox::shownCount() { return s_count; }
void MessageBox::reset() {
    s_text.clear();
    s_title.clear();
    s_count = 0;
}

} // namespace engine

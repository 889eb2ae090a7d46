#pragma once
// The platform's native message box. Headless: it logs "MessageBox: <title>: <text>" and keeps
// the last one shown, so tests can see it.
#include <string>

namespace engine {

class MessageBox {
public:
    static void show(const std::string& text, const std::string& title);
    static const std::string& lastText();
    static const std::string& lastTitle();
    static int shownCount();
    static void reset();
};

} // namespace engine

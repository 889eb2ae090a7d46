#pragma once
// The game's message box as the player meets it: whether it is up on the running scene, what it
// shows, and a finger on its accept button through the touch dispatcher.
#include <ostream>
#include <string>

namespace testing_support {

struct ShownMessageBox {
    bool showing = false; // up on the running scene
    std::string title;
    std::string text;
    std::string acceptLabel;  // the label on the accept button
    std::string closeLabel;   // the label on the close button
    bool acceptShown = false; // the accept button drawn
    bool closeShown = false;  // the close button drawn
    bool onlyAccept = false;  // the accept button drawn and the close button hidden
};

ShownMessageBox shownMessageBox();

// A box up with the accept button alone, as the start-up and log-in screens show their messages.
ShownMessageBox acceptOnlyBox(const std::string& title, const std::string& text, const std::string& acceptLabel);
// What the player sees is the same: the label of a hidden button does not count.
bool operator==(const ShownMessageBox& a, const ShownMessageBox& b);
void PrintTo(const ShownMessageBox& box, std::ostream* out);

// A tap on the middle of the accept button where it is drawn; false when no box is up or its
// accept button is hidden. The box's action runs once its closing animation has played.
bool tapMessageBoxAccept();

} // namespace testing_support

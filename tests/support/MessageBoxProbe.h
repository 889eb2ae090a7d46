#pragma once
// The game's message box as the player meets it: whether it is up on the running scene, what it
// shows, and a finger on its accept button through the touch dispatcher.
#include <string>

namespace testing_support {

struct ShownMessageBox {
    bool showing = false; // up on the running scene
    std::string title;
    std::string text;
    std::string acceptLabel; // the label on the accept button
    bool onlyAccept = false; // the close button hidden
};

ShownMessageBox shownMessageBox();

// A tap on the middle of the accept button where it is drawn; false when no box is up or its
// accept button is hidden. The box's action runs once its closing animation has played.
bool tapMessageBoxAccept();

} // namespace testing_support

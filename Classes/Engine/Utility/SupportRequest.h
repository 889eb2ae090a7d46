#pragma once
// The support site's in-game request page, opened with a signed request.
#include <string>

// The page address for the player's request (content in clear; it travels Base64-encoded).
std::string supportRequestLink(int userId, const std::string& content);
// Opens that page in the in-game web view.
void callNewSupport(int userId, const std::string& content);

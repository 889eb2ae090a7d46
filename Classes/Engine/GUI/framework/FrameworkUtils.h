#pragma once
// Free helpers of the GUI framework: hexadecimal digits, a byte scrambler with the caller's
// key, the error report and node fitting.
#include <string>

namespace engine {
class Node;
}

namespace fr {

// Two lower-case hexadecimal digits of the byte.
std::string char2hex(char c);
// XORs the bytes in place with the caller's key, cycling through it; the same call unscrambles.
void xOrData(unsigned char* bytes, int length, const std::string& key);
// Logs "Error: %s - %s".
void logError(const std::string& where, const std::string& what);
// Scales the node uniformly so that it covers the visible area.
void setFullScreen(engine::Node* node);
void sketchX(engine::Node* node, float width);
void sketchY(engine::Node* node, float height);

} // namespace fr

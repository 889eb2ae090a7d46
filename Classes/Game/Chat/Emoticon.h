#pragma once
#include <array>
#include <string>

// Chat emoticons: the index is the emoticon's number in the chat.
class Emoticon {
public:
    static const std::array<std::string, 21> EMOTICON;
};

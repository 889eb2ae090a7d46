#pragma once
#include <array>
#include <string>

namespace engine {
class Sprite;
}

// Chat emoticons: the index is the emoticon's number in the chat. One Emoticon animates one
// occurrence of a code in a label, on the letter sprite that shows its pictures.
class Emoticon {
public:
    static constexpr int NUM_EMOTICON = 21;
    static constexpr int NUM_FRAME = 4;
    static const std::array<std::string, NUM_EMOTICON> EMOTICON;

    Emoticon(const std::string& code, engine::Sprite* letterSprite);

    // Advances the frame counter and names that frame: "<number>/idle/image000<counter>.png",
    // the number being the code's 1-based place in the table (0 for no entry).
    std::string getNextFrame();
    // Shows the next frame on the letter sprite when the sprite-frame cache has it.
    void changeFrame();

    const std::string& getCode() const { return code; }
    engine::Sprite* getSprite() const { return sprite; }
    int getFrameCounter() const { return frame; }

private:
    std::string code;
    int frame = 0;
    engine::Sprite* sprite = nullptr; // not owned
};

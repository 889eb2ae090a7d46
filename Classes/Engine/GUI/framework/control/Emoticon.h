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

    Emoticon() = default;
    explicit Emoticon(const std::string& code) : code(lowered(code)) {}
    Emoticon(const std::string& code, engine::Sprite* letterSprite);

    // The picture of that code at the current frame: "<number>/idle/image000<frame>.png", the
    // number being the 1-based place of the last table code equal to it in lower case (0 for
    // none).
    std::string getFrame(const std::string& name) const;
    // Advances the frame counter, then names that frame.
    std::string getNextFrame(const std::string& name);
    std::string getNextFrame() { return getNextFrame(code); }
    void changeEmoticon() {}
    // The text in lower case, as labels and codes are compared.
    static std::string lowered(const std::string& text);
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

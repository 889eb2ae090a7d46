#pragma once
// The game's label: a text in one of the FontType styles. Letters can be coloured by range.
#include "Engine/GUI/framework/control/CustomLabelBM.h"
#include "Engine/GUI/framework/control/Emoticon.h"
#include "Engine/GUI/framework/control/FontType.h"

#include <string>
#include <vector>

class LabelBM : public CustomLabelBM {
public:
    static constexpr const char* kFontFolder = "tarn_gui/NewProject/font/";

    // nullptr (with a log line) when the style's font cannot be had.
    static LabelBM* create(const std::string& text, FontType type, float width = -1.f,
                           engine::TextHAlignment alignment = engine::TextHAlignment::LEFT);
    static FontItem getFontItem(FontType type);

    void setFontType(FontType type);
    // Sets the text and forgets the emoticons (their letters are replaced).
    void setText(const std::string& text);
    void setString(const std::string& text) override;
    void setPos(float x, float y) { setPosition(engine::Vec2(x, y)); }
    float getWidth() const { return contentSize_.width * scaleX_; }
    float getHeight() const { return contentSize_.height * scaleY_; }
    // Letters from..to-1 (by UTF-16 index); missing letters are skipped.
    void setColorSegment(const engine::Color3B& color, int from, int to);
    // The letters of the first occurrence of `part`.
    void setColorSegment(const engine::Color3B& color, const std::string& part);
    float getLetterPosXLeft(engine::Sprite* letter) const;
    ~LabelBM() override;
    // Emoticon codes in the text show their animated pictures, changing every 0.1 s on the one
    // ticker all such labels share (the scheduler's key below, on emoticonTicker()).
    void changeEmoticon();
    static constexpr const char* kEmoticonTickerKey = "emoticon_ticker";
    static void* emoticonTicker();
    void changFrame(float dt);
    void changeTextByEmoticon();
    // Makes room for the picture now shown by letter n.
    void updatePosition(int n);
    const std::vector<Emoticon>& getEmoticons() const { return emoticons; }
    void resetDHeight(float value) { dHeight = value; }
    float getDHeight() const { return dHeight; }
    void setEnable(bool) {}
    void loop() {}
    // Turns on the XML reader's whitespace condensing.
    static void purge();
    static bool isWhitespaceCondensed();

    std::string typeName() const override { return "LabelBM"; }

protected:
    // Off the shared ticker.
    void stopEmoticons();
    std::vector<Emoticon> emoticons;
    float dHeight = 0.f;
};

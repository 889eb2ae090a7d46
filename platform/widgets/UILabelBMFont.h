#pragma once
// A bitmap-font label widget. What draws it is the game's business: the game installs a renderer
// factory (its own bitmap-font label) and the colour-segment operations; without them the widget
// draws through a plain node with one child per character, tagged by its UTF-16 index.
#include "widgets/UIWidget.h"

#include <functional>

namespace CustomExt {

class UILabelBMFont : public UIWidget {
public:
    struct RendererHooks {
        std::function<engine::Node*()> create; // an empty label, autoreleased
        std::function<void(engine::Node*, const std::string& fntFile)> setFntFile;
        std::function<void(engine::Node*, const std::string& text)> setText;
        // What the renderer shows now (it may be re-texted without the widget, as on a
        // language switch).
        std::function<std::string(const engine::Node*)> getText;
    };
    using RangeColorer = std::function<void(UILabelBMFont*, const engine::Color3B&, int from, int to)>;
    using TextColorer = std::function<void(UILabelBMFont*, const engine::Color3B&, const std::string& text)>;

    // Affect labels made afterwards. Empty hooks restore the plain renderer.
    static void setRendererHooks(RendererHooks hooks);
    static void setColorSegmentHandlers(RangeColorer range, TextColorer text);

    static UILabelBMFont* create();
    bool init() override;
    void setFntFile(const std::string& file);
    const std::string& getFntFile() const { return fntFile_; }
    void setText(const std::string& text);
    std::string getStringValue() const;

    // Colour characters from..to-1 of the renderer, or the first run equal to text.
    virtual void setColorSegment(const engine::Color3B& color, int from, int to);
    virtual void setColorSegment(const engine::Color3B& color, const std::string& text);

    std::string typeName() const override { return "UILabelBMFont"; }
    void describe(std::string& out) const override;

protected:
    void initRenderer() override;

private:
    void plainSetText();
    std::string fntFile_;
    std::string text_;
    bool hooked_ = false;
};

} // namespace CustomExt

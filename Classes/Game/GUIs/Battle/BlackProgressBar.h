#pragma once
// A small level number beside a bar.
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
} // namespace CustomExt

class BlackProgressBar : public engine::Layer {
public:
    static BlackProgressBar* create() { return engine::create<BlackProgressBar>(); }
    std::string typeName() const override { return "BlackProgressBar"; }
    bool init() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/Black_Progress_Bar.json";

    virtual void setPercentage(int percent);
    virtual void setLevel(int level);

    int getPercentage() const { return percent; }
    const std::string& getLevelText() const { return levelText; }

protected:
    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
    int percent = 0;
    std::string levelText;
};

#include "Engine/GUI/ORVOGUIReader.h"

#include "Engine/GUI/ORVOWidgetReader0250.h"
#include "Engine/GUI/ORVOWidgetReader0300.h"
#include "Engine/GUI/UILabelBMFontRenderer.h"

namespace {
// Bitmap-font label widgets made before the first layout is read draw through the game's label too.
const bool labelRendererInstalled = (UILabelBMFontRenderer::install(), true);
} // namespace

void ORVOGUIReader::instanceMade() { UILabelBMFontRenderer::install(); }

namespace {
CustomExt::WidgetPropertiesReader* currentReader() { return new ORVOWidgetReader0300(); }
CustomExt::WidgetPropertiesReader* olderReader() { return new ORVOWidgetReader0250(); }
} // namespace

CustomExt::UIWidget* ORVOGUIReader::ORVOwidgetFromJsonFile(const char* path) {
    return readLayoutFile(path, currentReader, olderReader);
}

CustomExt::UIWidget* ORVOGUIReader::ORVOwidgetFromJsonText(const std::string& content, const char* path) {
    return readLayoutText(content, path, currentReader, olderReader);
}

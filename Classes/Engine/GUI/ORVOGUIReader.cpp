#include "Engine/GUI/ORVOGUIReader.h"

#include "Engine/GUI/ORVOWidgetReader0250.h"
#include "Engine/GUI/ORVOWidgetReader0300.h"
#include "Engine/GUI/UILabelBMFontRenderer.h"

namespace {
// Bitmap-font label widgets made before the first layout is read draw through the game's label too.
const bool labelRendererInstalled = (UILabelBMFontRenderer::install(), true);
} // namespace

void ORVOGUIReader::instanceMade() { UILabelBMFontRenderer::install(); }

CustomExt::UIWidget* ORVOGUIReader::ORVOwidgetFromJsonFile(const char* path) {
    return readLayoutFile(
        path, []() -> CustomExt::WidgetPropertiesReader* { return new ORVOWidgetReader0300(); },
        []() -> CustomExt::WidgetPropertiesReader* { return new ORVOWidgetReader0250(); });
}

#pragma once
// A picture stretched by its nine parts: the corners keep their size, the edges stretch one way
// and the middle both. Shared by the engine's scale-nine sprite and the widgets that stretch one.
#include "engine/base/Types.h"
#include "engine/render/Painter.h"

namespace engine {

class Sprite;

// Paints `picture` stretched over the box (0, 0, size) of the current node. `capInsets` are in
// the picture's points measured from its top-left corner (x = left cap, y = top cap, the size
// = the stretched middle); zero insets mean the middle third each way. Caps larger than the box
// shrink together. A picture that cannot be had paints the placeholder box. The colour and the
// opacity are the displayed ones; they are premultiplied here where the picture is.
void paintNineParts(Painter& painter, const Sprite& picture, const Rect& capInsets, const Size& size,
                    const Color3B& color, uint8_t opacity, const PaintStyle& style);

} // namespace engine

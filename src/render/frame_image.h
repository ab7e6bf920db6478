#pragma once

#include "render/renderer.h"

#include <QImage>

namespace render {

/// The renderer's own image of the screen, for a window to show. It changes at each paint.
const QImage& frameImage(const Renderer& renderer);

} // namespace render

#pragma once

#include "runtime/display/filters.h"

#include <QImage>

namespace render {

/// Effects on a premultiplied layer, in place.
void applyColourMatrix(QImage& layer, const runtime::ColourMatrix& matrix);
void applyGlow(QImage& layer, const runtime::Glow& glow);
/// 0 leaves it as it is, 1 turns every pixel white, keeping its alpha.
void applyBrightness(QImage& layer, double brightness);
/// Keeps the layer only where the mask has ink, softly where the ink is soft.
void applyMask(QImage& layer, const QImage& mask);

/// How far a glow's halo reaches past the ink, in pixels.
int glowReach(const runtime::Glow& glow);
/// How far the outer halos of all the filters reach together, past the ink.
int outerReach(const std::vector<runtime::Filter>& filters);
/// How far all the halos reach together, inner ones too: what changes within this reach of a pixel can change it.
int haloReach(const std::vector<runtime::Filter>& filters);

} // namespace render

#pragma once

#include "render/picture_cache.h"
#include "runtime/display/display_object.h"

#include <QPainter>

#include <vector>

namespace render {

/// What a subtree covers in device pixels, halos of glows included; empty when it draws nothing.
QRectF deviceBounds(const runtime::DisplayObject& object, const runtime::Matrix& toDevice);

/// Paints display objects with a QPainter whose own transform is the identity. Matrices are from the object's
/// units to the device's pixels.
class TreePainter {
public:
    /// `stageToDevice` places masks, which may stand anywhere in the tree.
    TreePainter(PictureCache& pictures, const runtime::Matrix& stageToDevice)
        : pictures_(pictures), stageToDevice_(stageToDevice) {}

    /// The object, unless it is hidden or serves as a mask, and what it holds; only what meets `cull` is painted.
    void paint(QPainter& painter, const runtime::DisplayObject& object, const runtime::Matrix& toDevice, double alpha,
               const QRect& cull);
    /// The pictures that a paint of the object would draw now, in the order it draws them, so that they can be
    /// made ready together before it.
    std::vector<PictureCache::Ask> asks(const runtime::DisplayObject& object, const QRect& cull) const;
    /// The same whatever its visibility, for an object drawn on its own.
    void paintItself(QPainter& painter, const runtime::DisplayObject& object, const runtime::Matrix& toDevice,
                     const QRect& cull);

private:
    static bool needsLayer(const runtime::DisplayObject& object);
    void paintDirectly(QPainter& painter, const runtime::DisplayObject& object, const runtime::Matrix& toDevice,
                       double alpha, const QRect& cull);
    void paintLayer(QPainter& painter, const runtime::DisplayObject& object, const runtime::Matrix& toDevice,
                    double alpha, const QRect& cull);
    void paintContent(QPainter& painter, const runtime::DisplayObject& object, const runtime::Matrix& toDevice,
                      double alpha);
    void paintPicture(QPainter& painter, const runtime::PicturePtr& picture, const runtime::Matrix& toDevice,
                      double alpha);
    QImage maskLayer(const runtime::DisplayObject& mask, const QRect& area);
    void collect(const runtime::DisplayObject& object, const runtime::Matrix& toDevice, const QRect& cull,
                 std::vector<PictureCache::Ask>& found) const;
    static void collectPicture(const runtime::PicturePtr& picture, const runtime::Matrix& toDevice,
                               std::vector<PictureCache::Ask>& found);

    PictureCache& pictures_;
    runtime::Matrix stageToDevice_;
};

} // namespace render

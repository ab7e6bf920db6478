/*
 * Keeps an image of the screen and repaints the parts of it where the object tree changed. A paint
 * first walks the tree against the notes left by earlier paints and gathers a dirty region from
 * old and new covers. Within that region the pictures are prepared, the background is whitened and
 * the tree painter draws. Frame, notes and region live together in Impl: the walk has to come
 * before the drawing, and a resize has to drop the notes along with the frame.
 */
#include "render/renderer.h"

#include "render/effects.h"
#include "render/frame_image.h"
#include "render/look_ahead.h"
#include "render/picture_cache.h"
#include "render/qt_bitmap.h"
#include "render/tree_painter.h"

#include <QRegion>

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

namespace render {
namespace {

using runtime::DisplayObject;
using runtime::Matrix;

// Pictures and bitmaps are compared by pointer, so no pixels are read. The index test comes first
// because std::get throws when the other side holds another alternative. Two contents of an
// alternative not listed here count as the same.
bool sameContent(const runtime::Content& a, const runtime::Content& b) {
    if (a.index() != b.index())
        return false;
    if (const auto* picture = std::get_if<runtime::PicturePtr>(&a))
        return *picture == std::get<runtime::PicturePtr>(b);
    if (const auto* fill = std::get_if<runtime::Fill>(&a)) {
        const auto& other = std::get<runtime::Fill>(b);
        return fill->box == other.box && fill->colour == other.colour;
    }
    if (const auto* text = std::get_if<runtime::Text>(&a)) {
        const auto& other = std::get<runtime::Text>(b);
        return text->font == other.font && text->text == other.text && text->align == other.align;
    }
    if (const auto* bitmap = std::get_if<runtime::BitmapPtr>(&a))
        return *bitmap == std::get<runtime::BitmapPtr>(b);
    return true;
}

/// How an object looked when it was last painted, apart from its children.
struct Seen {
    std::weak_ptr<const DisplayObject> object;
    std::uint64_t revision = 0;
    Matrix toDevice;
    double alpha = 1;
    bool visible = true;
    bool isMask = false;
    runtime::Content content;
    std::vector<runtime::Filter> filters;
    double brightness = 0;
    bool smoothing = false;
    const DisplayObject* mask = nullptr;
    std::vector<const DisplayObject*> children;
    /// The pixels that it and all below it covered.
    QRect covered;

    // The revision is not compared: when it has changed and all of this is the same, walk takes
    // the change to lie further down.
    bool looksAsBefore(const DisplayObject& now, const Matrix& nowToDevice) const {
        return toDevice == nowToDevice && alpha == now.alpha() && visible == now.visible() && isMask == now.isMask() &&
               brightness == now.brightness() && smoothing == now.smoothing() && mask == now.mask() &&
               filters == now.filters() && sameContent(content, now.content()) && sameChildren(now);
    }

    // Compares addresses in order, so two children that swap places count as a change.
    bool sameChildren(const DisplayObject& now) const {
        const auto current = now.children();
        if (current.size() != children.size())
            return false;
        for (std::size_t index = 0; index < children.size(); ++index)
            if (current[index].get() != children[index])
                return false;
        return true;
    }
};

} // namespace

struct Renderer::Impl {
    explicit Impl(runtime::Size size)
        : frame(size.width, size.height, QImage::Format_ARGB32_Premultiplied),
          pictures(PictureCache::Budget::forScreen(size.width, size.height)) {
        frame.fill(Qt::white);
    }

    QImage frame;
    PictureCache pictures;
    LookAhead lookAhead;
    std::unordered_map<const DisplayObject*, Seen> seen;
    QRegion dirty;
    std::uint64_t paints = 0;
    /// Nothing is painted yet, or the screen was resized.
    bool fresh = true;

    Seen* find(const DisplayObject& object) {
        const auto found = seen.find(&object);
        if (found == seen.end())
            return nullptr;
        // An entry whose object is gone may have passed its address on to a new one.
        return found->second.object.lock().get() == &object ? &found->second : nullptr;
    }

    /// Notes what the object covers now, and where that differs from what it covered when last painted.
    QRect walk(const DisplayObject& object, const Matrix& toDevice) {
        // An equal revision and matrix end the walk here with the whole branch unvisited, which
        // counts on an object's revision moving when anything below it changes. Otherwise the
        // branch is recorded afresh or, when the object itself looks the same, its children are
        // walked one by one.
        Seen* seenBefore = find(object);
        if (seenBefore != nullptr && seenBefore->revision == object.revision() && seenBefore->toDevice == toDevice)
            return seenBefore->covered;
        if (seenBefore == nullptr || !seenBefore->looksAsBefore(object, toDevice)) {
            // Both covers are needed: the old one to wipe where the object stood, the new one to
            // draw it. An object that jumps across the screen leaves two patches.
            if (seenBefore != nullptr)
                dirty |= seenBefore->covered;
            const QRect covered = record(object, toDevice);
            dirty |= covered;
            return covered;
        }
        // Only something below it changed.
        if (!object.visible()) {
            // Hidden before and now, it covers nothing. Once it is shown, visible differs and
            // record takes down all below it again.
            seenBefore->revision = object.revision();
            return {};
        }
        QRect covered = ownCover(object, toDevice);
        // A halo of this object spreads whatever changes below it.
        const int reach = haloReach(object.filters());
        // What is dirty so far is set aside, so that only the patches found below this object are
        // widened. With a reach of 3, a 10 by 10 patch at (20, 20) becomes 16 by 16 at (17, 17).
        QRegion above;
        if (reach > 0)
            std::swap(above, dirty);
        for (const auto& child : object.children())
            covered |= walk(*child, child->matrix().then(toDevice));
        if (reach > 0) {
            for (const QRect& rect : std::exchange(dirty, std::move(above)))
                dirty |= rect.adjusted(-reach, -reach, reach, reach);
        }
        covered = grown(object, covered);
        Seen& entry = *find(object);
        entry.revision = object.revision();
        entry.covered = covered;
        return covered;
    }

    /// Takes down how the object and all below it look now, and what they cover.
    QRect record(const DisplayObject& object, const Matrix& toDevice) {
        QRect covered;
        if (object.visible()) {
            covered = ownCover(object, toDevice);
            for (const auto& child : object.children())
                covered |= record(*child, child->matrix().then(toDevice));
            covered = grown(object, covered);
        }
        // Values go in by position, in the order of Seen's fields, so a field added there needs
        // its value at the same place here. The children's addresses are kept to be compared, not
        // followed.
        Seen entry{object.weak_from_this(),
                   object.revision(),
                   toDevice,
                   object.alpha(),
                   object.visible(),
                   object.isMask(),
                   object.content(),
                   object.filters(),
                   object.brightness(),
                   object.smoothing(),
                   object.mask(),
                   {},
                   covered};
        for (const auto& child : object.children())
            entry.children.push_back(child.get());
        seen.insert_or_assign(&object, std::move(entry));
        return covered;
    }

    static QRect ownCover(const DisplayObject& object, const Matrix& toDevice) {
        const auto content = object.contentBounds();
        if (!content || content->empty())
            return {};
        const runtime::Rect box = toDevice.map(*content);
        // Far off the screen is all one: a box that reaches there, by a huge scale, is cut short before it is
        // counted in whole pixels. One that is not a number covers nothing.
        constexpr double farOff = 1 << 24;
        const double left = std::clamp(box.x, -farOff, farOff);
        const double top = std::clamp(box.y, -farOff, farOff);
        const double right = std::clamp(box.x + box.width, -farOff, farOff);
        const double bottom = std::clamp(box.y + box.height, -farOff, farOff);
        // std::clamp lets a NaN through, and a NaN fails both comparisons, so the negated test
        // catches it.
        if (!(right > left && bottom > top))
            return {};
        // Rounded outwards, then widened by a pixel as room for smoothed edges: a box from 10.2 to
        // 20.7 becomes 10 to 21, then 9 to 22.
        return QRectF(left, top, right - left, bottom - top).toAlignedRect().adjusted(-1, -1, 1, 1);
    }

    static QRect grown(const DisplayObject& object, const QRect& covered) {
        const int reach = outerReach(object.filters());
        return covered.isEmpty() || reach == 0 ? covered : covered.adjusted(-reach, -reach, reach, reach);
    }

    // This only frees memory, which is why it can run so seldom: find already rejects an entry
    // whose object is gone.
    void forgetTheGone() {
        std::erase_if(seen, [](const auto& entry) { return entry.second.object.expired(); });
    }
};

const Renderer::Impl& implOf(const Renderer& renderer) {
    return *renderer.impl_;
}

const QImage& frameImage(const Renderer& renderer) {
    return implOf(renderer).frame;
}

Renderer::Renderer(runtime::Size size) : impl_(std::make_unique<Impl>(size)) {}

// Defined here, where Impl is complete, as the unique_ptr needs for deleting it.
Renderer::~Renderer() = default;

runtime::Size Renderer::size() const {
    return {impl_->frame.width(), impl_->frame.height()};
}

void Renderer::resize(runtime::Size size) {
    impl_->frame = QImage(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    impl_->frame.fill(Qt::white);
    impl_->seen.clear();
    impl_->fresh = true;
}

std::vector<runtime::Rect> Renderer::paint(const DisplayObject& stage) {
    Impl& impl = *impl_;
    impl.dirty = {};
    impl.walk(stage, {});
    if (impl.fresh)
        impl.dirty = impl.frame.rect();
    impl.fresh = false;
    if (++impl.paints % 240 == 0)
        impl.forgetTheGone();
    // Comes before the early return below, so that looking ahead goes on while the screen stands
    // still.
    if (const std::vector<runtime::PicturePtr> ahead = impl.lookAhead.next(stage); !ahead.empty())
        impl.pictures.prefetchAhead(ahead);
    QRegion region = impl.dirty & impl.frame.rect();
    if (region.isEmpty())
        return {};
    // Many small patches cost more to paint one by one than the box around them.
    if (region.rectCount() > 16)
        region = region.boundingRect();

    // Reached only when something is to be drawn, so still frames do not count among the last two
    // paints whose pictures the cache keeps.
    impl.pictures.beginPaint();
    TreePainter treePainter(impl.pictures, {});
    impl.pictures.prepare(treePainter.asks(stage, region.boundingRect()));
    QPainter painter(&impl.frame);
    painter.setClipRegion(region);
    // The old pixels have to go first, or translucent objects would build up over themselves from
    // paint to paint.
    painter.fillRect(region.boundingRect(), Qt::white);
    treePainter.paint(painter, stage, {}, 1, region.boundingRect());

    std::vector<runtime::Rect> changed;
    for (const QRect& rect : region)
        changed.push_back({static_cast<double>(rect.x()), static_cast<double>(rect.y()),
                           static_cast<double>(rect.width()), static_cast<double>(rect.height())});
    return changed;
}

runtime::Bitmap Renderer::snapshot() const {
    return bitmapOf(impl_->frame);
}

bool Renderer::savePng(const std::string& path) const {
    return impl_->frame.save(QString::fromStdString(path), "PNG");
}

void Renderer::prefetch(const runtime::Library& library) {
    std::vector<runtime::PicturePtr> pictures;
    // A picture placed three times is listed once, at its first place; null pictures are passed
    // over.
    std::set<const runtime::Picture*> listed;
    for (const runtime::ClipDefinition& clip : library.clips)
        for (const runtime::Placement& placement : clip.placements)
            if (const auto* picture = std::get_if<runtime::PicturePtr>(&placement.content);
                picture && *picture && listed.insert(picture->get()).second)
                pictures.push_back(*picture);
    impl_->pictures.prefetch(pictures);
    impl_->lookAhead.learn(library);
}

PictureCache& Renderer::pictures() const {
    return impl_->pictures;
}

} // namespace render

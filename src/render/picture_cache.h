#pragma once

#include "runtime/library/picture.h"

#include <QImage>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace render {

/// Pictures decoded once, and again at the size they are drawn on the screen, within a budget of memory each.
/// Decoding ahead of need runs on threads of its own; what is needed before it is ready is decoded on the spot.
class PictureCache {
public:
    struct Budget {
        std::size_t decoded = 12U << 20U;
        std::size_t scaled = 24U << 20U;

        /// As much for a screen up to the default window's size, and room for more pictures' own pixels on a
        /// larger one, in step with its pixels. The copies at screen size keep their budget whatever the screen:
        /// which of them are at hand decides how a picture whose size changes is drawn.
        static Budget forScreen(int width, int height);
    };

    explicit PictureCache(Budget budget);
    PictureCache() : PictureCache(Budget{}) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// The picture's own pixels; a null image when they cannot be decoded.
    QImage decoded(const runtime::PicturePtr& picture);
    /// The picture smoothly scaled to exactly that many pixels.
    QImage scaled(const runtime::PicturePtr& picture, QSize size);
    /// The scaled picture, unless its size has just changed: a picture whose size changes every frame is not
    /// scaled anew each time, but given as a null image until it is asked for at one size twice running.
    QImage scaledOnceSettled(const runtime::PicturePtr& picture, QSize size);
    /// A picture that a paint is about to draw: upright at that size on the screen, or turned.
    struct Ask {
        runtime::PicturePtr picture;
        std::optional<QSize> upright;
    };
    /// Does ahead, on several threads at once, the decoding and scaling that the asks of a paint, in the order it
    /// makes them, will need: a new screen costs about the longest of them, not their sum. What each ask then
    /// gives is what it would have given without this.
    void prepare(const std::vector<Ask>& asks);
    /// A new paint begins. The pictures' own pixels that the last two paints drew stay, even over the budget: a
    /// screen that draws more of them (turned, or changing size) than the budget holds would otherwise decode some
    /// of them again at every frame.
    void beginPaint();
    /// Queues the pictures for decoding in the background, while they fit in half the budget.
    void prefetch(const std::vector<runtime::PicturePtr>& pictures);
    /// Queues pictures that are soon to be drawn for decoding in the background, those not decoded yet while they
    /// fit in half the budget by themselves: what the screen shows now leaves the shelf before them.
    void prefetchAhead(const std::vector<runtime::PicturePtr>& pictures);
    /// Waits until what is queued has been decoded.
    void settle();

    std::size_t decodedBytes() const;
    std::size_t scaledBytes() const;
    std::size_t decodedCount() const;

private:
    struct Entry {
        std::weak_ptr<const runtime::Picture> picture;
        QSize size;
        QImage image;
        std::list<std::pair<const runtime::Picture*, std::pair<int, int>>>::iterator age;
        /// The paint that last drew it.
        std::uint64_t used = 0;
        bool demoted = false;
    };
    using Key = std::pair<const runtime::Picture*, std::pair<int, int>>;

    /// A bounded set of images, the least recently used leaving first. The caller holds the lock.
    struct Shelf {
        std::size_t budget = 0;
        std::size_t bytes = 0;
        std::uint64_t paint = 0;
        /// What the last two paints drew stays, even over the budget. Only for pictures' own pixels: which copies
        /// at screen size are at hand decides how a picture whose size changes is drawn, and so stays as it was.
        bool keepsWhatIsDrawn = false;
        std::map<Key, Entry> entries;
        std::list<Key> ages;
        /// Where the budget's own rule let go of what the last two paints drew, its pixels wait here for the shelf
        /// to want them back, without counting as at hand.
        std::map<Key, Entry>* spare = nullptr;

        const QImage* find(const runtime::PicturePtr& picture, QSize size);
        bool has(const runtime::PicturePtr& picture, QSize size) const;
        void put(const runtime::PicturePtr& picture, QSize size, QImage image);
        void drop(const runtime::Picture* picture, QSize size);
        /// Puts it first in line to leave, even if it was drawn lately, until it is asked for again.
        void demote(const runtime::Picture* picture, QSize size);
        void dropOldest();
        bool drawnLately(const Entry& entry) const;
        /// Whether it may leave for the budget's sake.
        bool mayGo(const Entry& entry) const;
    };

    static QImage decode(const runtime::Picture& picture);
    /// The spare copy of the picture at that size, taken off the spares. The caller holds the lock.
    std::optional<QImage> takeSpare(const runtime::PicturePtr& picture, QSize size);
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Shelf decoded_;
    Shelf scaled_;
    /// Copies at screen size that the scaled shelf let go although the last two paints drew them: a screen that
    /// draws more than the budget holds finds them here instead of decoding and scaling them again at every frame.
    std::map<Key, Entry> spareScaled_;
    std::deque<std::weak_ptr<const runtime::Picture>> queue_;
    std::map<const runtime::Picture*, QSize> lastAsked_;
    /// Pictures whose size has changed since they were first asked for.
    std::set<const runtime::Picture*> resized_;
    /// Scaled by `prepare` for this paint, and taken when the paint asks for them.
    std::map<Key, QImage> ready_;
    unsigned helpers_ = 1;
    /// Being decoded on a worker now.
    std::set<const runtime::Picture*> inFlight_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace render

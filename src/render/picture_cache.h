#pragma once

#include "runtime/library/picture.h"

#include <QImage>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <mutex>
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
    /// Queues the pictures for decoding in the background, while they fit in half the budget.
    void prefetch(const std::vector<runtime::PicturePtr>& pictures);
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
    };
    using Key = std::pair<const runtime::Picture*, std::pair<int, int>>;

    /// A bounded set of images, the least recently used leaving first. The caller holds the lock.
    struct Shelf {
        std::size_t budget = 0;
        std::size_t bytes = 0;
        std::map<Key, Entry> entries;
        std::list<Key> ages;

        const QImage* find(const runtime::PicturePtr& picture, QSize size);
        void put(const runtime::PicturePtr& picture, QSize size, QImage image);
        void drop(const runtime::Picture* picture, QSize size);
        void dropOldest();
    };

    static QImage decode(const runtime::Picture& picture);
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Shelf decoded_;
    Shelf scaled_;
    std::deque<std::weak_ptr<const runtime::Picture>> queue_;
    std::map<const runtime::Picture*, QSize> lastAsked_;
    /// Being decoded on a worker now.
    std::set<const runtime::Picture*> inFlight_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace render

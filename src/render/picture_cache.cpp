/*
 * Keeps decoded pictures and scaled copies on two shelves, each with a byte budget and an order of
 * use. A paint asks for a scaled copy, which comes from the shelf, from what was prepared or
 * spared, or from decoding and scaling on the spot. Worker threads decode queued pictures in the
 * background. One mutex guards the shelves, the queue and the tables around them, and is let go
 * while pixels are decoded or scaled.
 */
#include "render/picture_cache.h"

#include "render/qt_bitmap.h"

#include <algorithm>
#include <atomic>

namespace render {
namespace {

std::size_t bytesOf(const QImage& image) {
    return static_cast<std::size_t>(image.sizeInBytes());
}

/// The size a decoded entry is filed under: the picture's own.
constexpr QSize ownSize{-1, -1};

} // namespace

// A hit counts as a use: it makes the entry the youngest, stamps it with the current paint and
// lifts a demotion. The pointer leads into the shelf, so callers copy the image before they
// release the lock.
const QImage* PictureCache::Shelf::find(const runtime::PicturePtr& picture, QSize size) {
    const auto found = entries.find({picture.get(), {size.width(), size.height()}});
    if (found == entries.end())
        return nullptr;
    if (found->second.picture.lock() != picture) {
        // Another picture that has since taken the address of one that is gone.
        bytes -= bytesOf(found->second.image);
        ages.erase(found->second.age);
        entries.erase(found);
        return nullptr;
    }
    // Splicing moves the node without invalidating the iterator that the entry holds.
    ages.splice(ages.end(), ages, found->second.age);
    found->second.used = paint;
    found->second.demoted = false;
    return &found->second.image;
}

// Unlike find, this changes neither the order of use nor the paint stamp.
bool PictureCache::Shelf::has(const runtime::PicturePtr& picture, QSize size) const {
    const auto found = entries.find({picture.get(), {size.width(), size.height()}});
    return found != entries.end() && found->second.picture.lock() == picture;
}

// An entry already there is kept, as two threads may have decoded the same picture. The newest
// entry stays even when it alone exceeds the budget, because the loop below stops at one.
void PictureCache::Shelf::put(const runtime::PicturePtr& picture, QSize size, QImage image) {
    const Key key{picture.get(), {size.width(), size.height()}};
    if (entries.contains(key))
        return;
    bytes += bytesOf(image);
    const auto age = ages.insert(ages.end(), key);
    entries.emplace(key, Entry{picture, size, std::move(image), age, paint});
    // The least recently used goes first; once that one was drawn by this paint or the last, so was every other.
    while (bytes > budget && ages.size() > 1 && (!keepsWhatIsDrawn || mayGo(entries.at(ages.front()))))
        dropOldest();
}

bool PictureCache::Shelf::mayGo(const Entry& entry) const {
    return entry.demoted || !drawnLately(entry);
}

// Drawn lately means by this paint or the one before: at paint 7, entries used at 6 or 7 count and
// one used at 5 does not. Before the first paint nothing counts.
bool PictureCache::Shelf::drawnLately(const Entry& entry) const {
    return paint > 0 && entry.used + 1 >= paint;
}

void PictureCache::Shelf::drop(const runtime::Picture* picture, QSize size) {
    const auto found = entries.find(Key{picture, {size.width(), size.height()}});
    if (found == entries.end())
        return;
    bytes -= bytesOf(found->second.image);
    ages.erase(found->second.age);
    entries.erase(found);
}

// The entry moves to the old end and may go even if drawn lately, until a find makes it young
// again.
void PictureCache::Shelf::demote(const runtime::Picture* picture, QSize size) {
    const auto found = entries.find(Key{picture, {size.width(), size.height()}});
    if (found == entries.end())
        return;
    ages.splice(ages.begin(), ages, found->second.age);
    found->second.demoted = true;
}

void PictureCache::Shelf::dropOldest() {
    const auto oldest = entries.find(ages.front());
    // Counted off before the image may be moved away, since a moved image no longer tells its
    // size.
    bytes -= bytesOf(oldest->second.image);
    if (spare != nullptr && drawnLately(oldest->second))
        spare->insert_or_assign(oldest->first, std::move(oldest->second));
    entries.erase(oldest);
    ages.pop_front();
}

// The caller holds the lock. The spare is removed even when another picture has taken its address,
// and then nothing is returned.
std::optional<QImage> PictureCache::takeSpare(const runtime::PicturePtr& picture, QSize size) {
    const auto found = spareScaled_.find({picture.get(), {size.width(), size.height()}});
    if (found == spareScaled_.end())
        return std::nullopt;
    std::optional<QImage> image;
    if (found->second.picture.lock() == picture)
        image = std::move(found->second.image);
    spareScaled_.erase(found);
    return image;
}

// Only the decoded budget grows with the screen, and it never shrinks: 2048 by 1600 has four times
// the default area and gets four times the bytes, while 800 by 600 keeps the base.
PictureCache::Budget PictureCache::Budget::forScreen(int width, int height) {
    constexpr double defaultScreen = 1024.0 * 800.0;
    const double grown = std::max(1.0, static_cast<double>(width) * height / defaultScreen);
    const Budget base;
    return {static_cast<std::size_t>(static_cast<double>(base.decoded) * grown), base.scaled};
}

PictureCache::PictureCache(Budget budget) {
    decoded_.budget = budget.decoded;
    decoded_.keepsWhatIsDrawn = true;
    scaled_.budget = budget.scaled;
    // Scaled copies pushed out although drawn lately land among the spares, outside the budget, so
    // that a paint larger than the shelf need not scale them again.
    scaled_.spare = &spareScaled_;
    // The thread count may be reported as 0 when unknown, which still gives one worker; 12 gives
    // 6, and 16 or more give 8.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 8U);
    helpers_ = threads;
    for (unsigned index = 0; index < threads; ++index)
        workers_.emplace_back([this] { work(); });
}

PictureCache::~PictureCache() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that no worker can miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

QImage PictureCache::decode(const runtime::Picture& picture) {
    // The deep copy owns its pixels, so the image can outlive the bitmap.
    if (const auto* bitmap = std::get_if<runtime::Bitmap>(&picture.data))
        return imageOver(*bitmap).copy();
    const auto& png = std::get<runtime::Bytes>(picture.data);
    QImage image = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
    // In place where the formats allow, rather than beside a second copy of the pixels.
    if (!image.isNull())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// A picture that cannot be read comes back as a null image, which is filed too and so is not tried
// again while it stays on the shelf.
QImage PictureCache::decoded(const runtime::PicturePtr& picture) {
    {
        std::unique_lock lock(mutex_);
        // One that a worker has begun is not decoded twice; one still waiting in the queue is decoded here.
        idle_.wait(lock, [&] { return !inFlight_.contains(picture.get()); });
        if (const QImage* image = decoded_.find(picture, ownSize))
            return *image;
        // Taken off the queue, so that no worker decodes it a second time.
        std::erase_if(queue_, [&](const auto& queued) { return queued.lock() == picture; });
    }
    // Decoding runs without the lock, so other threads can go on using the cache.
    QImage image = decode(*picture);
    const std::lock_guard lock(mutex_);
    decoded_.put(picture, ownSize, image);
    return image;
}

QImage PictureCache::scaled(const runtime::PicturePtr& picture, QSize size) {
    {
        const std::lock_guard lock(mutex_);
        if (const QImage* image = scaled_.find(picture, size))
            return *image;
    }
    {
        const std::lock_guard lock(mutex_);
        if (const auto ready = ready_.find({picture.get(), {size.width(), size.height()}}); ready != ready_.end()) {
            // A prepared image is handed over once and joins the shelf only now, in the order in
            // which the paint asks.
            QImage image = std::move(ready->second);
            ready_.erase(ready);
            scaled_.put(picture, size, image);
            return image;
        }
        if (std::optional<QImage> spare = takeSpare(picture, size)) {
            scaled_.put(picture, size, *spare);
            return *std::move(spare);
        }
    }
    QImage image = decoded(picture);
    // At its own size the decoded image serves as it is; filing it as scaled would count the same
    // pixels twice.
    if (image.isNull() || image.size() == size)
        return image;
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::lock_guard lock(mutex_);
    scaled_.put(picture, size, image);
    return image;
}

// Gives a null image when the size differs from the one asked last, so the caller must be ready
// for none. Asked at 100 by 80, then twice at 120 by 96, it gives an image, nothing, and an image.
QImage PictureCache::scaledOnceSettled(const runtime::PicturePtr& picture, QSize size) {
    {
        const std::lock_guard lock(mutex_);
        if (const QImage* image = scaled_.find(picture, size))
            return *image;
        const auto [last, first] = lastAsked_.try_emplace(picture.get(), size);
        if (!first && last->second != size) {
            last->second = size;
            resized_.insert(picture.get());
            // The tables are keyed by address and outlive their pictures, so they are emptied once
            // they outgrow the shelf: with 100 scaled entries, past 1424. A forgotten picture then
            // counts as asked for the first time.
            if (lastAsked_.size() > scaled_.entries.size() * 4 + 1024) {
                lastAsked_.clear();
                resized_.clear();
            }
            return {};
        }
    }
    // The lock is released by now, since scaled takes it itself.
    QImage image = scaled(picture, size);
    // Settled at this size: its own pixels are needed again only if its size changes, or if they are the size. Those
    // of one whose size has changed are the first to go when room is wanted, but stay while there is room: a
    // picture rubbed a frame at each move changes size between paints at one size, and would otherwise be decoded
    // again at each move.
    const std::lock_guard lock(mutex_);
    if (image.size() == QSize(picture->size.width, picture->size.height))
        return image;
    if (resized_.contains(picture.get()))
        decoded_.demote(picture.get(), ownSize);
    else
        decoded_.drop(picture.get(), ownSize);
    return image;
}

// Does the slow work of a coming paint on several threads and returns when all of it is done.
// Decoded pictures go straight to their shelf, while scaled ones wait in ready_ until scaled picks
// them up. It belongs after beginPaint, which empties ready_.
void PictureCache::prepare(const std::vector<Ask>& asks) {
    // Each job decodes a picture, or decodes and scales it: one job a picture at most.
    std::vector<std::pair<runtime::PicturePtr, QSize>> jobs;
    {
        const std::lock_guard lock(mutex_);
        std::map<const runtime::Picture*, std::pair<runtime::PicturePtr, std::optional<QSize>>> asked;
        for (const Ask& ask : asks) {
            const auto [at, first] = asked.try_emplace(ask.picture.get(), ask.picture, ask.upright);
            // Asked for at two sizes, or also turned: which it gets depends on the order; it is only decoded.
            if (!first && at->second.second != ask.upright)
                at->second.second = ownSize;
        }
        // Looked at without counting as a use, which would change what leaves the shelves first.
        for (const auto& [address, ask] : asked) {
            const auto& [picture, upright] = ask;
            const QSize own(picture->size.width, picture->size.height);
            // Without an upright size, or with the mark for several, the picture is only decoded.
            if (upright && *upright != ownSize) {
                if (scaled_.has(picture, *upright) ||
                    spareScaled_.contains({address, {upright->width(), upright->height()}}))
                    continue;
                const auto last = lastAsked_.find(address);
                // Scaled only when the paint will scale it: at the size asked last, or at its first ask.
                if (*upright != own && (last == lastAsked_.end() || last->second == *upright)) {
                    jobs.emplace_back(picture, *upright);
                    continue;
                }
            }
            if (!decoded_.has(picture, ownSize))
                jobs.emplace_back(picture, ownSize);
        }
        // A single job gains nothing from helpers, so it is left to the paint.
        if (jobs.size() < 2)
            return;
    }
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter gives each job to one thread: with 3 jobs, 0, 1 and 2 are run and a
        // thread that draws 3 or more stops.
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            const auto& [picture, size] = jobs[job];
            QImage image = decoded(picture);
            if (size == ownSize || image.isNull())
                continue;
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const std::lock_guard lock(mutex_);
            ready_.insert_or_assign({picture.get(), {size.width(), size.height()}}, std::move(image));
        }
    };
    {
        // The helpers are joined when this block ends, before the jobs and the counter they refer
        // to go away.
        std::vector<std::jthread> helpers;
        // One helper fewer than there are jobs is enough, as the calling thread works too.
        for (unsigned helper = 0; helper < std::min<std::size_t>(helpers_, jobs.size() - 1); ++helper)
            helpers.emplace_back(work);
        work();
    }
}

// Advances both paint counts before sweeping the spares, so at paint 8 those used at 7 stay and
// those used at 6 go. Prepared images that no paint picked up are dropped.
void PictureCache::beginPaint() {
    const std::lock_guard lock(mutex_);
    ++decoded_.paint;
    ++scaled_.paint;
    ready_.clear();
    std::erase_if(spareScaled_, [this](const auto& spare) { return !scaled_.drawnLately(spare.second); });
}

void PictureCache::prefetch(const std::vector<runtime::PicturePtr>& pictures) {
    {
        const std::lock_guard lock(mutex_);
        // What the shelf already holds counts towards the half budget, so this queues little or
        // nothing once the shelf is well filled. Pixels take four bytes each: 1000 by 500 adds
        // 2,000,000.
        std::size_t planned = decoded_.bytes;
        for (const runtime::PicturePtr& picture : pictures) {
            planned += static_cast<std::size_t>(picture->size.width) * picture->size.height * 4;
            if (planned > decoded_.budget / 2)
                break;
            queue_.push_back(picture);
        }
    }
    wake_.notify_all();
}

void PictureCache::prefetchAhead(const std::vector<runtime::PicturePtr>& pictures) {
    {
        const std::lock_guard lock(mutex_);
        // Here only the new pictures count, so a full shelf does not stop them; decoding them may
        // push out older entries.
        std::size_t planned = 0;
        for (const runtime::PicturePtr& picture : pictures) {
            if (decoded_.has(picture, ownSize) || inFlight_.contains(picture.get()))
                continue;
            planned += static_cast<std::size_t>(picture->size.width) * picture->size.height * 4;
            if (planned > decoded_.budget / 2)
                break;
            queue_.push_back(picture);
        }
    }
    wake_.notify_all();
}

void PictureCache::settle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void PictureCache::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        // The queue holds pictures weakly; this pointer keeps one alive, and its address its own,
        // until the decoding is filed.
        const runtime::PicturePtr picture = queue_.front().lock();
        queue_.pop_front();
        if (!picture || inFlight_.contains(picture.get()) || decoded_.find(picture, ownSize) != nullptr) {
            // Skipping may have emptied the queue, which settle waits for.
            idle_.notify_all();
            continue;
        }
        ++busy_;
        // Marked before the lock is let go, so that decoded waits for this worker instead of
        // decoding the picture again.
        inFlight_.insert(picture.get());
        lock.unlock();
        QImage image = decode(*picture);
        lock.lock();
        // Filed before the mark is removed, so that a thread waiting in decoded finds the image on
        // the shelf.
        decoded_.put(picture, ownSize, std::move(image));
        inFlight_.erase(picture.get());
        --busy_;
        idle_.notify_all();
    }
}

std::size_t PictureCache::decodedBytes() const {
    const std::lock_guard lock(mutex_);
    return decoded_.bytes;
}

// Spares and prepared images are not included.
std::size_t PictureCache::scaledBytes() const {
    const std::lock_guard lock(mutex_);
    return scaled_.bytes;
}

std::size_t PictureCache::decodedCount() const {
    const std::lock_guard lock(mutex_);
    return decoded_.entries.size();
}

} // namespace render

#include "render/picture_cache.h"

#include "render/qt_bitmap.h"

#include <algorithm>

namespace render {
namespace {

std::size_t bytesOf(const QImage& image) {
    return static_cast<std::size_t>(image.sizeInBytes());
}

/// The size a decoded entry is filed under: the picture's own.
constexpr QSize ownSize{-1, -1};

} // namespace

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
    ages.splice(ages.end(), ages, found->second.age);
    found->second.used = paint;
    return &found->second.image;
}

void PictureCache::Shelf::put(const runtime::PicturePtr& picture, QSize size, QImage image) {
    const Key key{picture.get(), {size.width(), size.height()}};
    if (entries.contains(key))
        return;
    bytes += bytesOf(image);
    const auto age = ages.insert(ages.end(), key);
    entries.emplace(key, Entry{picture, size, std::move(image), age, paint});
    // The least recently used goes first; once that one was drawn by this paint or the last, so was every other.
    while (bytes > budget && ages.size() > 1 && (!keepsWhatIsDrawn || !drawnLately(entries.at(ages.front()))))
        dropOldest();
}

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

void PictureCache::Shelf::dropOldest() {
    const auto oldest = entries.find(ages.front());
    bytes -= bytesOf(oldest->second.image);
    entries.erase(oldest);
    ages.pop_front();
}

PictureCache::PictureCache(Budget budget) {
    decoded_.budget = budget.decoded;
    decoded_.keepsWhatIsDrawn = true;
    scaled_.budget = budget.scaled;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
    for (unsigned index = 0; index < threads; ++index)
        workers_.emplace_back([this] { work(); });
}

PictureCache::~PictureCache() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

QImage PictureCache::decode(const runtime::Picture& picture) {
    if (const auto* bitmap = std::get_if<runtime::Bitmap>(&picture.data))
        return imageOver(*bitmap).copy();
    const auto& png = std::get<runtime::Bytes>(picture.data);
    QImage image = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
    // In place where the formats allow, rather than beside a second copy of the pixels.
    if (!image.isNull())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QImage PictureCache::decoded(const runtime::PicturePtr& picture) {
    {
        std::unique_lock lock(mutex_);
        // One that a worker has begun is not decoded twice; one still waiting in the queue is decoded here.
        idle_.wait(lock, [&] { return !inFlight_.contains(picture.get()); });
        if (const QImage* image = decoded_.find(picture, ownSize))
            return *image;
        std::erase_if(queue_, [&](const auto& queued) { return queued.lock() == picture; });
    }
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
    QImage image = decoded(picture);
    if (image.isNull() || image.size() == size)
        return image;
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::lock_guard lock(mutex_);
    scaled_.put(picture, size, image);
    return image;
}

QImage PictureCache::scaledOnceSettled(const runtime::PicturePtr& picture, QSize size) {
    {
        const std::lock_guard lock(mutex_);
        if (const QImage* image = scaled_.find(picture, size))
            return *image;
        const auto [last, first] = lastAsked_.try_emplace(picture.get(), size);
        if (!first && last->second != size) {
            last->second = size;
            if (lastAsked_.size() > scaled_.entries.size() * 4 + 1024)
                lastAsked_.clear();
            return {};
        }
    }
    QImage image = scaled(picture, size);
    // Settled at this size: its own pixels are needed again only if its size changes, or if they are the size.
    const std::lock_guard lock(mutex_);
    if (image.size() != QSize(picture->size.width, picture->size.height))
        decoded_.drop(picture.get(), ownSize);
    return image;
}

bool PictureCache::hasScaled(const runtime::PicturePtr& picture, QSize size) const {
    const std::lock_guard lock(mutex_);
    const auto found = scaled_.entries.find({picture.get(), {size.width(), size.height()}});
    return found != scaled_.entries.end() && found->second.picture.lock() == picture;
}

void PictureCache::decodeTogether(const std::vector<runtime::PicturePtr>& pictures) {
    std::vector<runtime::PicturePtr> missing;
    {
        const std::lock_guard lock(mutex_);
        for (const runtime::PicturePtr& picture : pictures) {
            const auto found = decoded_.entries.find({picture.get(), {ownSize.width(), ownSize.height()}});
            if ((found == decoded_.entries.end() || found->second.picture.lock() != picture) &&
                std::find(missing.begin(), missing.end(), picture) == missing.end())
                missing.push_back(picture);
        }
        if (missing.size() < 2)
            return;
        // First in the queue, for the workers; this thread takes them from the other end.
        for (const runtime::PicturePtr& picture : missing)
            queue_.push_front(picture);
    }
    wake_.notify_all();
    for (const runtime::PicturePtr& picture : missing)
        decoded(picture);
}

void PictureCache::beginPaint() {
    const std::lock_guard lock(mutex_);
    ++decoded_.paint;
}

void PictureCache::prefetch(const std::vector<runtime::PicturePtr>& pictures) {
    {
        const std::lock_guard lock(mutex_);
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
        const runtime::PicturePtr picture = queue_.front().lock();
        queue_.pop_front();
        if (!picture || inFlight_.contains(picture.get()) || decoded_.find(picture, ownSize) != nullptr) {
            idle_.notify_all();
            continue;
        }
        ++busy_;
        inFlight_.insert(picture.get());
        lock.unlock();
        QImage image = decode(*picture);
        lock.lock();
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

std::size_t PictureCache::scaledBytes() const {
    const std::lock_guard lock(mutex_);
    return scaled_.bytes;
}

std::size_t PictureCache::decodedCount() const {
    const std::lock_guard lock(mutex_);
    return decoded_.entries.size();
}

} // namespace render

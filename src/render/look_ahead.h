#pragma once

#include "runtime/display/display_object.h"
#include "runtime/library/library.h"

#include <memory>
#include <string>
#include <vector>

namespace render {

/// Which pictures the next screens of a movie will show. A movie's screens are labelled frames of its main object,
/// and what stands on each is known when the movie loads: while one screen shows, the pictures of the labels after
/// it can be decoded, so that moving on does not wait for them.
class LookAhead {
public:
    /// How many labels after the one shown are looked ahead to.
    static constexpr std::size_t reach = 2;

    /// Takes down the screens of a movie that has loaded.
    void learn(const runtime::Library& library);
    /// The pictures of the next screens, the largest first, once each time a movie's main object comes to a new
    /// label; nothing otherwise.
    std::vector<runtime::PicturePtr> next(const runtime::DisplayObject& stage);

private:
    struct Timeline {
        std::string mainClass;
        /// The frame of each label, and what stands on that frame, all the way down.
        std::vector<int> labelFrames;
        std::vector<std::vector<std::weak_ptr<const runtime::Picture>>> pictures;
        std::weak_ptr<const runtime::DisplayObject> shown;
        std::size_t lastLabel = 0;
        bool anyLabel = false;

        bool gone() const;
    };

    std::vector<Timeline> timelines_;
};

} // namespace render

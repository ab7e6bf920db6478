#pragma once

#include "runtime/library/picture.h"

#include <functional>
#include <string>

namespace runtime {

/// Pictures from a web address, decoded as pictures and as nothing else. In this silent form none ever arrives.
class WebPictures {
public:
    virtual ~WebPictures() = default;

    /// Answers at most once, after the call has returned: the picture, or nothing when the request failed, sent more
    /// than `largest` bytes, or sent what is not a picture.
    virtual void fetch(const std::string& /*address*/, std::size_t /*largest*/,
                       const std::function<void(PicturePtr)>& /*done*/) {}
};

} // namespace runtime

#pragma once

#include "runtime/library/library.h"

namespace runtime {

/// The app's own files, by relative path. A load answers exactly once, after the call has returned, with nothing
/// when it failed.
class Package {
public:
    virtual ~Package() = default;

    virtual void loadPicture(const std::string& /*path*/, const std::function<void(PicturePtr)>& /*done*/) {}
    virtual void loadMovie(const std::string& /*path*/, const std::function<void(LibraryPtr)>& /*done*/) {}
};

} // namespace runtime

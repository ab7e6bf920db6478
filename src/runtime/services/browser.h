#pragma once

#include <string>

namespace runtime {

class Browser {
public:
    virtual ~Browser() = default;

    /// Opens the page in a new window of the system's browser; false when that is refused.
    virtual bool open(const std::string& /*address*/) { return false; }
};

} // namespace runtime

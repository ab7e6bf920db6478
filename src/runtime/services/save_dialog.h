#pragma once

#include "runtime/library/picture.h"

namespace runtime {

class SaveDialog {
public:
    virtual ~SaveDialog() = default;

    /// Offers to store the bytes under a name that the user may change. Returns at once and reports nothing.
    virtual void save(const Bytes& /*bytes*/, const std::string& /*defaultName*/) {}
};

} // namespace runtime

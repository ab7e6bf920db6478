#pragma once

#include "runtime/library/picture.h"

namespace runtime {

/// A job that the user has accepted. Dropped before `send`, it prints nothing.
class PrintJob {
public:
    virtual ~PrintJob() = default;

    /// The printable part of a page, in points.
    virtual Size pageSize() const = 0;
    /// The bitmap is stretched over the printable part of a new page.
    virtual void addPage(Bitmap page) = 0;
    virtual void send() = 0;
};

class Printer {
public:
    virtual ~Printer() = default;

    /// Shows the print dialog and waits for it, while the games stand still. Nothing when the user declines.
    virtual std::unique_ptr<PrintJob> start() { return nullptr; }
};

} // namespace runtime

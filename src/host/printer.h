#pragma once

#include "runtime/services/printer.h"

#include <memory>
#include <vector>

class QPrinter;
class QWidget;

namespace host {

class FrameLoop;

/// Pages are kept until `send`, so that a job dropped half way prints nothing at all.
class QtPrintJob : public runtime::PrintJob {
public:
    explicit QtPrintJob(std::unique_ptr<QPrinter> printer);
    ~QtPrintJob() override;

    runtime::Size pageSize() const override;
    void addPage(runtime::Bitmap page) override;
    void send() override;

private:
    std::unique_ptr<QPrinter> printer_;
    std::vector<runtime::Bitmap> pages_;
};

/// Qt's print dialog. With no printer on the system it offers a PDF file in the user's documents.
class QtPrinter : public runtime::Printer {
public:
    QtPrinter(FrameLoop& loop, QWidget* parent);

    std::unique_ptr<runtime::PrintJob> start() override;

private:
    FrameLoop& loop_;
    QWidget* parent_;
};

} // namespace host

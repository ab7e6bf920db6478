/*
 * Shows the print dialog and, once it is accepted, gives a job that owns the printer. The job
 * collects bitmaps and draws them all in `send`, one to a page. Page sizes are told in points but
 * drawn in the printer's pixels, so each bitmap is stretched over the printable part.
 */
#include "host/printer.h"

#include "host/frame_loop.h"
#include "host/save_dialog.h"
#include "render/qt_bitmap.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <cmath>

namespace host {

QtPrintJob::QtPrintJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

QtPrintJob::~QtPrintJob() = default;

runtime::Size QtPrintJob::pageSize() const {
    const QRectF printable = printer_->pageLayout().paintRect(QPageLayout::Point);
    // Rounded down so as not to pass the printable edge: 566.9 by 813.5 points gives 566 by 813.
    return {static_cast<int>(std::floor(printable.width())), static_cast<int>(std::floor(printable.height()))};
}

void QtPrintJob::addPage(runtime::Bitmap page) {
    pages_.push_back(std::move(page));
}

void QtPrintJob::send() {
    // Tested before the painter is made, since beginning to paint is what starts a print job.
    if (pages_.empty())
        return;
    QPainter painter(printer_.get());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter's origin is the printable part's top left corner, in the printer's own pixels.
    const QRect printable(0, 0, printer_->width(), printer_->height());
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        // The printer begins on its first page, so three bitmaps need two calls.
        if (index > 0)
            printer_->newPage();
        painter.drawImage(printable, render::imageOver(pages_[index]));
    }
    painter.end();
    pages_.clear();
}

QtPrinter::QtPrinter(FrameLoop& loop, QWidget* parent) : loop_(loop), parent_(parent) {}

std::unique_ptr<runtime::PrintJob> QtPrinter::start() {
    // Qt's timers keep firing inside the dialog's own event loop: the games must not run on meanwhile.
    const FrameLoop::Hold hold(loop_);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QDir(existingFolder(QStandardPaths::DocumentsLocation)).filePath("Larkspire.pdf"));
    }
    QPrintDialog dialog(printer.get(), parent_);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // Moving the owner leaves the printer itself in place, so the dialog's pointer to it holds
    // until the dialog goes.
    return std::make_unique<QtPrintJob>(std::move(printer));
}

} // namespace host

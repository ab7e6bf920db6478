/*
 * Prints small one-colour bitmaps through host::QtPrintJob into a PDF, turns the PDF back into
 * pictures with the pdftoppm program and checks the colours at chosen points. The last test opens
 * the real print dialog through host::QtPrinter and closes it from a timer, to see that the frame
 * loop stands still meanwhile. The tests share no state but the one QApplication, and each that
 * prints writes into a temporary folder of its own.
 */
#include "host/printer.h"

#include "host/frame_loop.h"
#include "qt_app.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

runtime::Bitmap filled(runtime::Colour colour) {
    return {{8, 8}, std::vector<std::uint32_t>(64, colour)};
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    return printer;
}

// Allows each channel to be off by 3, since the colours pass through the PDF and its rendering
// before they are compared.
bool near(QColor seen, QColor wanted) {
    return std::abs(seen.red() - wanted.red()) <= 3 && std::abs(seen.green() - wanted.green()) <= 3 &&
           std::abs(seen.blue() - wanted.blue()) <= 3;
}

/// The pages of the PDF as pictures, at 10 dots an inch.
std::vector<QImage> pagesOf(const QString& pdf) {
    QProcess::execute("pdftoppm", {"-r", "10", "-png", pdf, pdf + "-page"});
    std::vector<QImage> pages;
    // Pages are read by number until a file is missing, so if pdftoppm fails the result is an
    // empty list. The plain numbers suit documents of fewer than ten pages, as pdftoppm pads them
    // with zeros beyond that.
    for (int page = 1;; ++page) {
        QImage image(pdf + "-page-" + QString::number(page) + ".png");
        if (image.isNull())
            return pages;
        pages.push_back(image);
    }
}

TEST(QtPrintJob, GivesThePrintablePartOfThePageInPoints) {
    host_test::qtApp();
    QTemporaryDir folder;
    const host::QtPrintJob job(pdfPrinter(folder.filePath("out.pdf")));
    // A4 is 595 by 842 points; 10 mm margins take 28.35 points from each side.
    EXPECT_NEAR(job.pageSize().width, 538, 1);
    EXPECT_NEAR(job.pageSize().height, 785, 1);
}

TEST(QtPrintJob, PrintsEachPageStretchedOverThePrintablePart) {
    host_test::qtApp();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("out.pdf");
    host::QtPrintJob job(pdfPrinter(pdf));
    job.addPage(filled(0xFFFF0000));
    job.addPage(filled(0xFF0000FF));
    job.send();

    const std::vector<QImage> pages = pagesOf(pdf);
    ASSERT_EQ(pages.size(), 2U);
    const QImage& first = pages[0];
    EXPECT_TRUE(near(first.pixelColor(first.width() / 2, first.height() / 2), Qt::red));
    // The bitmap is square but the printable part is about 538 by 785 points. Kept square, it
    // would leave this point, nine tenths of the way down, white.
    EXPECT_TRUE(near(first.pixelColor(first.width() / 10, first.height() * 9 / 10), Qt::red)) << "stretched";
    // At 10 dots an inch a pixel is 2.54 mm, so this one lies within the 10 mm margin.
    EXPECT_TRUE(near(first.pixelColor(1, 1), Qt::white)) << "the margin stays white";
    EXPECT_TRUE(near(pages[1].pixelColor(pages[1].width() / 2, pages[1].height() / 2), Qt::blue));
}

TEST(QtPrintJob, DroppedBeforeSendingPrintsNothing) {
    host_test::qtApp();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("out.pdf");
    {
        // The job is destroyed at the end of this block without send(), and no file may appear.
        host::QtPrintJob job(pdfPrinter(pdf));
        job.addPage(filled(0xFFFF0000));
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(QtPrinter, HoldsTheFrameLoopWhileItsDialogIsOpenAndGivesNoJobWhenDeclined) {
    host_test::qtApp();
    int advances = 0;
    host::FrameLoop loop([&](std::int64_t) { ++advances; });
    loop.start();
    host::QtPrinter printer(loop, nullptr);

    bool heldInDialog = false;
    // Starts at a value the counter cannot have, so the test fails if the timer does not fire
    // during the dialog.
    int advancesInDialog = -1;
    // Set before printer.start(), which does not return until the dialog is closed. The timer
    // fires in the dialog's own event loop, and closing the dialog there counts as declining.
    QTimer::singleShot(300, [&] {
        heldInDialog = loop.held();
        advancesInDialog = advances;
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    // No events are handled between this line and the opening of the dialog, so an advance seen by
    // the timer must have happened while it was open.
    const int advancesBefore = advances;
    EXPECT_EQ(printer.start(), nullptr);
    EXPECT_TRUE(heldInDialog);
    EXPECT_EQ(advancesInDialog, advancesBefore);
    EXPECT_FALSE(loop.held());
}

} // namespace

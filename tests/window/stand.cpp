// The app's own window, save dialog, printer and frame loop, round a stand-in game that a script drives by lines on
// the standard input, each answered by one line on the standard output:
//
//     save NAME    offers the stand-in picture under the name; "offered" at once, as the game goes on meanwhile,
//                  or "no window" once it is closed
//     print        shows the print dialog and waits for it; "printed" or "declined"
//     state        "ticks T taps P keys K": the frames the game has played, and the presses and keys it took
//     close        closes the window, and the dialog over it; "closed". Unlike the app, the stand-in lives on
//                  without it, to answer what came of that
//     reports      what the save dialog reported, joined by " | "; "none" when nothing
//
// The picture is far larger than a nearly full disk can take, and the same on every run.

#include "host/frame_loop.h"
#include "host/printer.h"
#include "host/save_dialog.h"
#include "host/window.h"

#include <QApplication>
#include <QImage>
#include <QSocketNotifier>

#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr runtime::Size screen{400, 240};

runtime::Bytes picture() {
    runtime::Bytes bytes(256 * 1024);
    for (std::size_t at = 0; at < bytes.size(); ++at)
        bytes[at] = static_cast<std::uint8_t>(at * 131 % 251);
    return bytes;
}

runtime::Bitmap page() {
    return {screen, std::vector<std::uint32_t>(static_cast<std::size_t>(screen.width * screen.height), 0xFF3060C0)};
}

class Stand {
public:
    Stand()
        : window_(std::make_unique<host::Window>(screen)), loop_([this](std::int64_t) { ++ticks_; }),
          saver_(window_.get(),
                 [this](const std::string& line) { reports_ += (reports_.empty() ? "" : " | ") + line; }),
          printer_(loop_, window_.get()) {
        frame_.fill(Qt::darkCyan);
        window_->setHandlers({.pointer =
                                  [this](host::PointerAction action, runtime::Point) {
                                      if (action == host::PointerAction::down)
                                          ++taps_;
                                  },
                              .key = [this](runtime::DeviceKey) { ++keys_; },
                              .contextMenu = {},
                              .painted = {}});
        window_->QWidget::show();
        window_->show(&frame_, frame_.rect());
        loop_.start();
        QObject::connect(&input_, &QSocketNotifier::activated, [this] { readLine(); });
    }

private:
    void readLine() {
        // The print dialog runs an event loop of its own: no line is read inside it.
        input_.setEnabled(false);
        std::string line;
        if (!std::getline(std::cin, line)) {
            QApplication::quit();
            return;
        }
        std::cout << answer(line) << std::endl;
        input_.setEnabled(true);
    }

    std::string answer(const std::string& line) {
        if (line.starts_with("save ")) {
            if (!window_)
                return "no window";
            saver_.save(picture(), line.substr(5));
            return "offered";
        }
        if (line == "print") {
            const std::unique_ptr<runtime::PrintJob> job = printer_.start();
            if (!job)
                return "declined";
            job->addPage(page());
            job->send();
            return "printed";
        }
        if (line == "state")
            return "ticks " + std::to_string(ticks_) + " taps " + std::to_string(taps_) + " keys " +
                   std::to_string(keys_);
        if (line == "close") {
            window_.reset();
            return "closed";
        }
        if (line == "reports")
            return reports_.empty() ? "none" : reports_;
        return "unknown: " + line;
    }

    QImage frame_{screen.width, screen.height, QImage::Format_ARGB32_Premultiplied};
    std::unique_ptr<host::Window> window_;
    host::FrameLoop loop_;
    host::QtSaveDialog saver_;
    host::QtPrinter printer_;
    QSocketNotifier input_{0, QSocketNotifier::Read};
    long ticks_ = 0;
    int taps_ = 0;
    int keys_ = 0;
    std::string reports_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const Stand stand;
    return QApplication::exec();
}

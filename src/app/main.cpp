#include "app/classes.h"
#include "app/options.h"
#include "app/package_folder.h"

#include "host/shell.h"

#include <QApplication>

#include <iostream>

#include <malloc.h>

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    // Before any thread starts: the threads that read and decode pictures share two heaps rather than keeping one
    // each, whose free blocks would stay resident.
    mallopt(M_ARENA_MAX, 2);
    const auto parsed = app::parseOptions({argv + 1, argv + argc});
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "larkspire: " << *error << '\n';
        return 2;
    }
    const auto& options = std::get<app::Options>(parsed);
    if (options.help) {
        std::cout << app::usage();
        return 0;
    }

    // The stage is measured in the screen's own pixels, as on a phone: no scaling by the desktop.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // A rub counts pointer moves, one frame of its target a move: every move the device reports must reach the
    // games, also those that come while a frame is being painted, which Qt would otherwise merge into one.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Larkspire");
    QApplication::setDesktopFileName("larkspire");
    const auto package = app::findPackage(QCoreApplication::applicationDirPath().toStdString());
    if (!package) {
        std::cerr << "larkspire: no package folder with " << app::launcherMovie << " beside "
                  << QCoreApplication::applicationDirPath().toStdString() << '\n';
        return 1;
    }

    host::Shell shell({.size = options.size,
                       .fullscreen = options.fullscreen,
                       .package = *package,
                       .firstMovie = app::launcherMovie,
                       .classes = app::appClasses,
                       .started = started});
    shell.start();
    return QApplication::exec();
}

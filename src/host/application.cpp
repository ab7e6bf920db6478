#include "host/application.h"

#include <QCoreApplication>

#include <iostream>

namespace host {

void QtApplication::exit(int code) {
    // Queued, so that it also ends a loop that has not started yet, and the caller finishes first.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

void QtApplication::debug(std::string_view line) {
    std::cerr << line << std::endl;
}

void QtApplication::fault(std::string_view what) {
    std::cerr << "fault: " << what << std::endl;
}

} // namespace host

#include "app/options.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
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
    QApplication application(argc, argv);
    return 0;
}

// puppet: the whole app with no window, on a virtual clock, driven one command a line and answering each with a
// line of JSON.

#include "app/package_folder.h"
#include "puppet/app_parts.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    puppet::Options options;
    try {
        const std::filesystem::path self = std::filesystem::absolute(argv[0]).parent_path();
        // The app's own package when it is found beside the puppet or installed, as the app finds it.
        options = puppet::parseOptions(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)),
                                       app::findPackage(self).value_or(self / "package"));
    } catch (const std::invalid_argument& error) {
        std::cerr << "puppet: " << error.what() << "\n"
                  << "usage: puppet [--size WxH] [--seed N] [--no-ads] [--package DIR] [--out DIR]\n";
        return 2;
    }
    puppet::Puppet puppet(options, puppet::appParts(options.size));
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::cout << puppet.answer(line).dump() << std::endl;
    }
}

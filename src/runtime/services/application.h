#pragma once

#include <string_view>

namespace runtime {

class Application {
public:
    virtual ~Application() = default;

    /// Asks for the app to end. The caller runs on to its own end first.
    virtual void exit(int /*code*/) {}
    /// Writes one line to the debug output.
    virtual void debug(std::string_view /*line*/) {}
    /// An exception reached the frame loop, which goes on.
    virtual void fault(std::string_view what) { debug(what); }
};

} // namespace runtime

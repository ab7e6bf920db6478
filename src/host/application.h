#pragma once

#include "runtime/services/application.h"

namespace host {

/// Debug lines and faults go to the standard error; an exit ends Qt's event loop once the caller has returned.
class QtApplication : public runtime::Application {
public:
    void exit(int code) override;
    void debug(std::string_view line) override;
    void fault(std::string_view what) override;
};

} // namespace host

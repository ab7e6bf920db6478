#pragma once

#include "runtime/services/browser.h"

namespace host {

/// The desktop's own browser.
class DesktopBrowser : public runtime::Browser {
public:
    bool open(const std::string& address) override;
};

} // namespace host

#pragma once

#include "game_engine/global/addresses.h"
#include "game_engine/warnings/messenger.h"

#include "runtime/movie.h"

#include <memory>
#include <string>

namespace game_engine {

/// The remote click log: one form post to the log script for each click on a link that did not open, with the
/// game's name, its domain, the button's name and its zone.
class Logger : public std::enable_shared_from_this<Logger> {
public:
    Logger(runtime::Movie& movie, std::string game_name, std::string domain, const Addresses& addresses = {});
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;
    virtual ~Logger() = default;

    /// Through the logger that the game registered, if any.
    static void logClick(runtime::Movie& movie, const std::string& zone, const std::string& button);
    /// Starts the post; true when it went out. The logger must be owned by a shared pointer for its answer to
    /// reach it.
    bool log(const std::string& zone, const std::string& button);

    const std::string& scriptAddress() const { return script_; }

protected:
    /// The log script answered.
    virtual void handleSentComplete(const std::string& /*answer*/) {}

private:
    static constexpr const char* SCRIPT = "logging/log_script.php";

    runtime::Movie* movie_;
    std::string script_;
    std::string game_name_;
    std::string domain_;
    Messenger messenger_;
};

} // namespace game_engine

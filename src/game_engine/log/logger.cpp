/*
 * Sends a click's details to a log script as a form post and reports the outcome through a
 * messenger. The static entry finds the registered logger and hands over to log(), which returns
 * before the answer arrives; the answer comes back later through a callback.
 */
#include "game_engine/log/logger.h"

#include "game_engine/global/globals.h"

namespace game_engine {

Logger::Logger(runtime::Movie& movie, std::string game_name, std::string domain, const Addresses& addresses)
    : movie_(&movie), script_(addresses.logEndpoint + SCRIPT), game_name_(std::move(game_name)),
      domain_(std::move(domain)), messenger_(movie, "Logger") {}

void Logger::logClick(runtime::Movie& movie, const std::string& zone, const std::string& button) {
    // With no logger registered the click is dropped silently.
    if (const auto logger = Globals::of(movie).getLogger())
        logger->log(zone, button);
}

bool Logger::log(const std::string& zone, const std::string& button) {
    const runtime::HttpRequest post = runtime::HttpRequest::form(script_, {
                                                                              {"button_name", button},
                                                                              {"domain_url", domain_},
                                                                              {"game_name", game_name_},
                                                                              {"game_zone", zone},
                                                                          });
    // The weak pointer lets the logger be destroyed while a post is pending; a late answer is then
    // ignored. An empty answer stands for a failed post.
    movie_->send(post, [self = weak_from_this()](const std::optional<std::string>& answer) {
        const auto logger = self.lock();
        if (!logger)
            return;
        if (answer)
            logger->handleSentComplete(*answer);
        else
            logger->messenger_.show("Received IOErrorEvent");
    });
    // Written right after sending, so this line shows that a post was started, not that it was
    // received.
    messenger_.webConsoleShow("Logged [" + game_name_ + "] [" + domain_ + "] [" + zone + "] [" + button + "]");
    return true;
}

} // namespace game_engine

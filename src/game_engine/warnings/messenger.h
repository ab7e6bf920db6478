#pragma once

#include "game_engine/warnings/debug_output.h"
#include "game_engine/warnings/text.h"

namespace game_engine {

/// Messages: one line each, "[source] Message: " and the values. A component builds a `Messenger` with its own
/// source name; the class-level pair speaks for the framework as a whole, as "Engine", and writes a line of dashes
/// before the first such message of the run.
///
/// The page variant writes to the console of the web page that embeds the app. This device embeds in no page, so
/// those lines go to the debug output too.
class Messenger {
public:
    static constexpr std::string_view BEFORE_FIRST_MESSAGE = "------------------------";
    static constexpr std::string_view ENGINE_MESSAGE_HEADER = "Engine";
    static constexpr std::string_view OUTPUT_TRACE = "OUTPUT_TRACE";
    static constexpr std::string_view OUTPUT_PAGE = "OUTPUT_PAGE";

    Messenger(const runtime::Movie& movie, std::string from) : movie_(&movie), from_(std::move(from)) {}

    const std::string& from() const { return from_; }

    template <class... Values>
    void show(const Values&... values) const {
        pShow(*movie_, from_, OUTPUT_TRACE, joined(values...));
    }
    template <class... Values>
    void webConsoleShow(const Values&... values) const {
        pShow(*movie_, from_, OUTPUT_PAGE, joined(values...));
    }

    template <class... Values>
    static void show(runtime::Movie& movie, const Values&... values) {
        firstMessage(movie);
        pShow(movie, ENGINE_MESSAGE_HEADER, OUTPUT_TRACE, joined(values...));
    }
    template <class... Values>
    static void webConsoleShow(runtime::Movie& movie, const Values&... values) {
        firstMessage(movie);
        pShow(movie, ENGINE_MESSAGE_HEADER, OUTPUT_PAGE, joined(values...));
    }

private:
    /// Whether the framework has spoken yet, for the game that runs.
    struct Spoken {
        bool first_message = true;
    };

    static void firstMessage(runtime::Movie& movie) {
        auto& spoken = movie.state<Spoken>();
        if (spoken.first_message) {
            spoken.first_message = false;
            debugLine(movie, BEFORE_FIRST_MESSAGE);
        }
    }

    /// Both outputs end in the debug output on this device, which has no page bridge.
    static void pShow(const runtime::Movie& movie, std::string_view from, std::string_view /*output*/,
                      const std::string& text) {
        debugLine(movie, "[" + std::string(from) + "] Message: " + text);
    }

    const runtime::Movie* movie_;
    std::string from_;
};

} // namespace game_engine

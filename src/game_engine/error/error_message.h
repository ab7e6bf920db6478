#pragma once

#include "game_engine/error/error_parts/error_parts.h"

#include <cstdint>

namespace game_engine {

/// A fatal error's sentence: ">>> Error [Type: t] [Code: n] " and its body, then ".". The body is the filled
/// template when there is one, else the parts in turn.
///
/// Only the eight error classes can be built: a plain `ErrorMessage` does not compile, which stands in for the
/// abstract-class error that building one would raise.
class ErrorMessage {
public:
    virtual ~ErrorMessage() = default;

    /// The sentence, built afresh at every read.
    std::string msg() const;

    std::optional<EPSObjectClass> subject;
    std::optional<ErrorPartAction> action;
    std::optional<ErrorPartProperties> prop;
    std::optional<ErrorPartAdditional> add;
    std::string type;
    std::uint32_t code = 0;

protected:
    static constexpr const char* TYPE_INTERNAL = "Internal";
    static constexpr const char* TYPE_DESIGN = "Design";

    static constexpr std::uint32_t CODE_ABSTRACT_CLASS = 1;
    static constexpr std::uint32_t CODE_SINGLETON_CLASS = 2;
    static constexpr std::uint32_t CODE_INCOMPATIBLE_PARAMETERS = 3;
    static constexpr std::uint32_t CODE_TRANS_INVALID_PARAMETER = 4;
    static constexpr std::uint32_t CODE_PARAM_DEPENDENCY = 5;
    static constexpr std::uint32_t CODE_NO_CHILD_NAMED = 100;
    static constexpr std::uint32_t CODE_NO_CHILD_TYPE = 101;
    static constexpr std::uint32_t CODE_NO_CHILD_NAMED_TYPE = 102;
    static constexpr std::uint32_t CODE_INVALID_COMPOENENT_PARAMETER = 103;
    static constexpr std::uint32_t CODE_UNIT_INVALID_COMPOENENT_PARAMETER = 104;
    static constexpr std::uint32_t CODE_NO_CHILD_CONTAINING_NAME = 105;
    static constexpr std::uint32_t CODE_NO_CHILD_CONTAINING_NAME_TYPE = 106;
    static constexpr std::uint32_t CODE_INVALID_LOCATION = 107;

    ErrorMessage(std::string type, std::uint32_t code) : type(std::move(type)), code(code) {}

    std::string error_msg;

private:
    static constexpr const char* ERROR_TITLE = ">>> Error ";
    static constexpr const char* ERROR_TYPE_TAG = "Type: ";
    static constexpr const char* ERROR_CODE_TAG = "Code: ";
    static constexpr const char* ERROR_HEADER_PRE = "[";
    static constexpr const char* ERROR_HEADER_POST = "] ";
    static constexpr const char* END_MARK = ".";
};

} // namespace game_engine

#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace puppet {

/// An answer of the puppet: one JSON value, written on one line. Members keep the order they were given in.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : value_(value) {}
    Json(double value) : value_(value) {}
    Json(int value) : value_(static_cast<double>(value)) {}
    Json(std::size_t value) : value_(static_cast<double>(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(Array value) : value_(std::move(value)) {}
    Json(Object value) : value_(std::move(value)) {}

    static Json object() { return Object{}; }
    static Json error(std::string message) { return Object{{"error", std::move(message)}}; }

    /// Whole numbers are written without a fraction, others as the shortest text that reads back the same;
    /// a number that is not finite is written as null.
    std::string dump() const;

private:
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value_;
};

} // namespace puppet

#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <vector>

namespace game_engine::Util {

// Random picks, all drawn from the uniform source in [0, 1) that the runtime hands in (a movie or the player), so
// that the same seed gives the same picks.

template <class S>
concept RandomSource = requires(S& source) {
    { source.random() } -> std::convertible_to<double>;
};

template <RandomSource S>
double randomRange(S& source, double low, double high) {
    return low + (high - low) * source.random();
}

/// A uniform whole number from low to high, both included.
template <RandomSource S>
std::int32_t randomRangeInt(S& source, std::int32_t low, std::int32_t high) {
    return static_cast<std::int32_t>(std::floor(randomRange(source, low, high + 1.0)));
}

namespace detail {

template <RandomSource S>
std::size_t randomIndex(S& source, std::size_t size) {
    return static_cast<std::size_t>(randomRangeInt(source, 0, static_cast<std::int32_t>(size) - 1));
}

} // namespace detail

/// Nothing for an empty list.
template <RandomSource S, class T>
std::optional<T> randomFromArray(S& source, const std::vector<T>& array) {
    if (array.empty())
        return std::nullopt;
    return array[detail::randomIndex(source, array.size())];
}

/// `count` different numbers from low to high in the order drawn; nothing when the range holds fewer.
template <RandomSource S>
std::optional<std::vector<std::int32_t>> getNDistinctRandomFromIntRange(S& source, std::int32_t low, std::int32_t high,
                                                                        unsigned count) {
    if (static_cast<std::int64_t>(high) - low + 1 < count)
        return std::nullopt;
    std::vector<std::int32_t> pool;
    for (std::int64_t number = low; number <= high; ++number)
        pool.push_back(static_cast<std::int32_t>(number));
    std::vector<std::int32_t> drawn;
    while (drawn.size() < count) {
        const auto at = pool.begin() + static_cast<std::ptrdiff_t>(detail::randomIndex(source, pool.size()));
        drawn.push_back(*at);
        pool.erase(at);
    }
    return drawn;
}

/// The elements at `count` different places, in the order drawn; nothing when the list is shorter.
template <RandomSource S, class T>
std::optional<std::vector<T>> getNDistinctRandomFromArray(S& source, const std::vector<T>& array, unsigned count) {
    const auto places = getNDistinctRandomFromIntRange(source, 0, static_cast<std::int32_t>(array.size()) - 1, count);
    if (!places)
        return std::nullopt;
    std::vector<T> picked;
    for (const std::int32_t place : *places)
        picked.push_back(array[static_cast<std::size_t>(place)]);
    return picked;
}

/// Takes a uniformly picked element out of the list and gives it; nothing for an empty list.
template <RandomSource S, class T>
std::optional<T> popRandomFromArray(S& source, std::vector<T>& array) {
    if (array.empty())
        return std::nullopt;
    const auto at = array.begin() + static_cast<std::ptrdiff_t>(detail::randomIndex(source, array.size()));
    T picked = std::move(*at);
    array.erase(at);
    return picked;
}

} // namespace game_engine::Util

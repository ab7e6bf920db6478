#pragma once

#include <functional>
#include <string>
#include <vector>

namespace story_dress_up {

/// Shuffles, drawn from a source of uniform reals in [0, 1).
class randomNumber {
public:
    using Source = std::function<double()>;

    /// The whole numbers from low to high, each once, in a random order; none when high is below low. Each draw takes
    /// the pool's element at random × (size − 1), rounded, so the pool's two ends come up half as often as the rest.
    static std::vector<int> generateRandom(int low, int high, const Source& random);

    /// The elements in a random order, leaving out the first when it is empty, zero or false.
    template <class T>
    static std::vector<T> randomize(const std::vector<T>& items, const Source& random) {
        const int first = !items.empty() && looselyEmpty(items.front()) ? 1 : 0;
        std::vector<T> shuffled;
        for (const int index : generateRandom(first, static_cast<int>(items.size()) - 1, random))
            shuffled.push_back(items[static_cast<std::size_t>(index)]);
        return shuffled;
    }

private:
    static bool looselyEmpty(const std::string& text) { return text.empty(); }
    template <class Number>
    static bool looselyEmpty(Number number) {
        return number == Number{};
    }
};

} // namespace story_dress_up

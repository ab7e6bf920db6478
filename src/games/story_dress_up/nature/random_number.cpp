/*
 * Shuffles a range of whole numbers by drawing from a shrinking pool.
 */
#include "story_dress_up/nature/random_number.h"

#include <cmath>

namespace story_dress_up {

std::vector<int> randomNumber::generateRandom(int low, int high, const Source& random) {
    std::vector<int> pool;
    for (int number = low; number <= high; ++number)
        pool.push_back(number);
    std::vector<int> order;
    // With four numbers left and a draw of 0.5, the index is floor(0.5 × 3 + 0.5) = 2.
    while (!pool.empty()) {
        // Halves round up.
        const auto index = static_cast<std::size_t>(std::floor(random() * static_cast<double>(pool.size() - 1) + 0.5));
        order.push_back(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return order;
}

} // namespace story_dress_up

/*
 * Stores the stage's size and calls touch only when it differs.
 */
#include "runtime/display/stage.h"

namespace runtime {

void Stage::setSize(Size size) {
    if (size_ == size)
        return;
    size_ = size;
    touch();
}

} // namespace runtime

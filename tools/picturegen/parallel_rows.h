#pragma once

#include <functional>

namespace picturegen {

// Runs rowTask(y) for every y in [0, rows) on all cores. Each row must depend only on inputs
// that no other row writes, so the result is the same whatever the number of threads.
void parallelForRows(int rows, const std::function<void(int)>& rowTask);

}  // namespace picturegen

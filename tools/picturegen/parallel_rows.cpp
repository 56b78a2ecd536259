/*
 * Spreads row work over threads that share an atomic row counter. Each worker claims the next
 * unclaimed row until none remain, the calling thread works as well, and every helper is joined
 * before the function returns.
 */
#include "parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace picturegen {

void parallelForRows(int rows, const std::function<void(int)>& rowTask) {
  // hardware_concurrency may report 0; the max with 1 keeps at least the calling thread. When rows
  // is 0, no work runs.
  const int threadCount =
      std::max(1, std::min(rows, static_cast<int>(std::thread::hardware_concurrency())));
  std::atomic<int> nextRow{0};
  auto worker = [&] {
    // fetch_add hands each row index to exactly one worker.
    for (int y = nextRow.fetch_add(1); y < rows; y = nextRow.fetch_add(1))
      rowTask(y);
  };
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(threadCount - 1));
  for (int i = 1; i < threadCount; ++i)
    threads.emplace_back(worker);
  worker();
  for (std::thread& thread : threads)
    thread.join();
}

}  // namespace picturegen

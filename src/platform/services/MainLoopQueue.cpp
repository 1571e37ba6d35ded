/*
 * Keeps callbacks with the unscaled time at which they fall due, and hands the ripe ones over by
 * due time, then by posting order.
 */
#include "platform/services/MainLoopQueue.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace spindrop {

void MainLoopQueue::Post(double delaySeconds, std::function<void()> callback) {
  pending_.push_back({clock_.unscaledTime + std::max(0.0, delaySeconds), posted_++,
                      std::move(callback)});
}

void MainLoopQueue::RunDue() {
  const double now = clock_.unscaledTime + 1e-9;
  const auto firstLater = std::stable_partition(
      pending_.begin(), pending_.end(), [now](const Pending& entry) { return entry.dueAt <= now; });
  // Due entries leave the queue before the first one runs, so a callback may post or clear without
  // disturbing this loop.
  std::vector<Pending> due(std::make_move_iterator(pending_.begin()),
                           std::make_move_iterator(firstLater));
  pending_.erase(pending_.begin(), firstLater);
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.order < b.order;
  });
  for (Pending& entry : due) entry.callback();
}

}  // namespace spindrop

/*
 * Keeps callbacks in the order added and matches them by shared function pointer, not by content.
 */
#include "timedrewards/CallbackList.h"

#include <algorithm>

namespace spindrop {

CallbackList::Callback::Callback(std::function<void(std::int32_t)> function)
    : function_(std::make_shared<const std::function<void(std::int32_t)>>(std::move(function))) {}

void CallbackList::Add(Callback callback) {
  if (callback) callbacks_.push_back(std::move(callback));
}

void CallbackList::Remove(const Callback& callback) {
  const auto last = std::find(callbacks_.rbegin(), callbacks_.rend(), callback);
  // A reverse iterator's base() lies one past its element, hence the extra step.
  if (last != callbacks_.rend()) callbacks_.erase(std::next(last).base());
}

void CallbackList::Invoke(std::int32_t value) const {
  // Looping over a copy keeps the iteration valid if a callback edits the list.
  const std::vector<Callback> snapshot = callbacks_;
  for (const Callback& callback : snapshot) callback(value);
}

}  // namespace spindrop

#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace spindrop {

// The handlers of one service event. Subscribing returns a ticket that removes
// the handler again; a handler removed while the event is being raised is not
// called any more.
template <class... Args>
class Subscribers {
 public:
  using Handler = std::function<void(Args...)>;

  int Subscribe(Handler handler) {
    entries_.push_back({++lastTicket_, std::move(handler)});
    return lastTicket_;
  }
  void Unsubscribe(int ticket) {
    for (Entry& entry : entries_)
      if (entry.ticket == ticket) entry.handler = nullptr;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.handler; });
  }
  void Raise(Args... args) const {
    // A copy: handlers may subscribe or unsubscribe while it runs.
    const std::vector<Entry> entries = entries_;
    for (const Entry& entry : entries)
      if (IsListed(entry.ticket)) entry.handler(args...);
  }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    int ticket;
    Handler handler;
  };
  bool IsListed(int ticket) const {
    for (const Entry& entry : entries_)
      if (entry.ticket == ticket) return true;
    return false;
  }

  std::vector<Entry> entries_;
  int lastTicket_ = 0;
};

}  // namespace spindrop

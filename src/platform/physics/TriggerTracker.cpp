#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/physics/PhysicsRecords.h"

namespace spindrop {
namespace {

std::uint64_t PairKey(int a, int b) {
  const auto low = static_cast<std::uint64_t>(std::min(a, b));
  const auto high = static_cast<std::uint64_t>(std::max(a, b));
  return low << 32 | high;
}

}  // namespace

bool TriggerTracker::CanMeet(const ColliderRecord& a, const ColliderRecord& b) {
  return (a.isTrigger || b.isTrigger) && (a.body || b.body) && a.body != b.body &&
         (a.categoryBits & b.maskBits) && (b.categoryBits & a.maskBits);
}

void TriggerTracker::Add(ColliderRecord& record, const b2AABB& box) {
  record.proxy = tree_.CreateProxy(box, &record);
  queries_.push_back(record.proxy);
}

void TriggerTracker::Move(ColliderRecord& record, const b2AABB& box, const b2Vec2& displacement) {
  if (tree_.MoveProxy(record.proxy, box, displacement)) queries_.push_back(record.proxy);
}

void TriggerTracker::Requery(const ColliderRecord& record) {
  if (record.proxy != b2_nullNode) queries_.push_back(record.proxy);
}

void TriggerTracker::Remove(ColliderRecord& record) {
  if (record.proxy == b2_nullNode) return;
  std::erase_if(pairs_, [&](const Pair& p) { return p.a == &record || p.b == &record; });
  std::erase(queries_, record.proxy);
  for (Enter& enter : enters_)
    if (enter.a == record.component || enter.b == record.component) enter = {};
  tree_.DestroyProxy(record.proxy);
  record.proxy = b2_nullNode;
}

void TriggerTracker::Update() {
  enters_.clear();
  FindCandidates();
  MergeCandidates();
  UpdatePairs();
}

bool TriggerTracker::QueryCallback(int proxy) {
  if (proxy != queryProxy_ && CanMeet(RecordOf(queryProxy_), RecordOf(proxy)))
    found_.push_back(PairKey(queryProxy_, proxy));
  return true;
}

ColliderRecord& TriggerTracker::RecordOf(int proxy) const {
  return *static_cast<ColliderRecord*>(tree_.GetUserData(proxy));
}

void TriggerTracker::FindCandidates() {
  found_.clear();
  for (int proxy : queries_) {
    queryProxy_ = proxy;
    tree_.Query(this, tree_.GetFatAABB(proxy));
  }
  queries_.clear();
  std::sort(found_.begin(), found_.end());
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
}

// Both lists are sorted by key: one pass keeps the known pairs and adds the
// new candidates, without allocating once the buffers have grown.
void TriggerTracker::MergeCandidates() {
  merged_.clear();
  auto known = pairs_.begin();
  for (std::uint64_t key : found_) {
    while (known != pairs_.end() && known->key < key) merged_.push_back(*known++);
    if (known != pairs_.end() && known->key == key) continue;
    const int a = static_cast<int>(key >> 32);
    const int b = static_cast<int>(key & 0xFFFFFFFFu);
    merged_.push_back({key, &RecordOf(a), &RecordOf(b), false, true});
  }
  merged_.insert(merged_.end(), known, pairs_.end());
  pairs_.swap(merged_);
}

// A pair lives while the fattened boxes overlap; its shapes are tested again
// only when one of them moved.
void TriggerTracker::UpdatePairs() {
  auto kept = pairs_.begin();
  for (Pair& pair : pairs_) {
    const ColliderRecord& a = *pair.a;
    const ColliderRecord& b = *pair.b;
    if (!CanMeet(a, b) || !b2TestOverlap(tree_.GetFatAABB(a.proxy), tree_.GetFatAABB(b.proxy)))
      continue;
    if (pair.fresh || a.moved || b.moved) {
      const bool touching =
          b2TestOverlap(&a.shape.shape(), 0, &b.shape.shape(), 0, a.hostTransform, b.hostTransform);
      if (touching && !pair.touching) enters_.push_back({a.component, b.component});
      pair.touching = touching;
      pair.fresh = false;
    }
    *kept++ = pair;
  }
  pairs_.erase(kept, pairs_.end());
}

}  // namespace spindrop

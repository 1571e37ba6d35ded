#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/physics/PhysicsRecords.h"

namespace spindrop {
namespace {

// A moved box is fattened by where it would go if its host moved on as in the
// last step, for this many steps (Box2D's own prediction follows a straight
// line, which a turning target's weapons leave within a few steps)...
constexpr int kStepsAhead = 16;
// ...but by no more than this, in metres, in any direction.
constexpr float kMaxAhead = 2.0f;
// A fat box that outgrew its shape by more than this (perimeter, metres) is
// fitted anew, so that a shape that stopped or shrank does not keep far
// partners; Box2D refits one that is five extensions a side too large.
constexpr float kMaxFatGrowth = 8.0f * (kMaxAhead + 5.0f * b2_aabbExtension);

// Shapes whose boxes lie further apart than this (metres) cannot overlap by
// Box2D's test, which allows for a little rounding.
constexpr float kOverlapSlack = b2_linearSlop;

bool Contains(const b2AABB& outer, const b2AABB& inner) {
  return outer.lowerBound.x <= inner.lowerBound.x && outer.lowerBound.y <= inner.lowerBound.y &&
         inner.upperBound.x <= outer.upperBound.x && inner.upperBound.y <= outer.upperBound.y;
}

bool BoxesNear(const b2AABB& a, const b2AABB& b) {
  const b2Vec2 slack(kOverlapSlack, kOverlapSlack);
  b2AABB grown;
  grown.lowerBound = a.lowerBound - slack;
  grown.upperBound = a.upperBound + slack;
  return b2TestOverlap(grown, b);
}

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

void TriggerTracker::Add(ColliderRecord& record) {
  record.box = BoxOf(record, record.hostTransform);
  record.proxy = tree_.CreateProxy(record.box, &record);
  queries_.push_back(record.proxy);
}

void TriggerTracker::Move(ColliderRecord& record, const b2Transform& from) {
  record.box = BoxOf(record, record.hostTransform);
  const b2AABB& box = record.box;
  const b2AABB& fat = tree_.GetFatAABB(record.proxy);
  if (Contains(fat, box) && fat.GetPerimeter() <= box.GetPerimeter() + kMaxFatGrowth) return;
  // No displacement: the box handed over holds the prediction already.
  if (tree_.MoveProxy(record.proxy, AheadOf(record, from, box), b2Vec2(0.0f, 0.0f)))
    queries_.push_back(record.proxy);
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

b2AABB TriggerTracker::BoxOf(const ColliderRecord& record, const b2Transform& host) {
  b2AABB box;
  record.shape.shape().ComputeAABB(&box, host, 0);
  return box;
}

// The box with the boxes of the steps ahead, each step repeating the host's
// motion from `from` to its host transform.
b2AABB TriggerTracker::AheadOf(const ColliderRecord& record, const b2Transform& from,
                               const b2AABB& box) {
  const b2Transform& now = record.hostTransform;
  b2Transform step;
  step.q = b2MulT(from.q, now.q);
  step.p = now.p - b2Mul(step.q, from.p);
  b2AABB ahead = box;
  b2Transform host = now;
  for (int i = 0; i < kStepsAhead; ++i) {
    host = b2Mul(step, host);
    ahead.Combine(BoxOf(record, host));
  }
  const b2Vec2 reach(kMaxAhead, kMaxAhead);
  ahead.lowerBound = b2Max(ahead.lowerBound, box.lowerBound - reach);
  ahead.upperBound = b2Min(ahead.upperBound, box.upperBound + reach);
  return ahead;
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
// only when they moved relative to each other: not when neither moved, nor
// when both moved with the same object (a target turning with its weapons).
// Shapes whose own boxes lie apart need no test.
void TriggerTracker::UpdatePairs() {
  auto kept = pairs_.begin();
  for (Pair& pair : pairs_) {
    const ColliderRecord& a = *pair.a;
    const ColliderRecord& b = *pair.b;
    if (!CanMeet(a, b) || !b2TestOverlap(tree_.GetFatAABB(a.proxy), tree_.GetFatAABB(b.proxy)))
      continue;
    if (pair.fresh || a.movedWith != b.movedWith) {
      const bool touching = BoxesNear(a.box, b.box) &&
                            b2TestOverlap(&a.shape.shape(), 0, &b.shape.shape(), 0,
                                          a.hostTransform, b.hostTransform);
      if (touching && !pair.touching) enters_.push_back({a.component, b.component});
      pair.touching = touching;
      pair.fresh = false;
    }
    *kept++ = pair;
  }
  pairs_.erase(kept, pairs_.end());
}

}  // namespace spindrop

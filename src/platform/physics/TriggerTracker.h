#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <vector>

namespace spindrop {

class Collider2D;
struct ColliderRecord;

// Finds trigger overlaps itself, since Box2D reports nothing between two
// bodies of which neither is dynamic. A tree of collider boxes, fattened along
// the way their hosts move, gives the candidate pairs of the colliders that
// left their fat boxes; each candidate is confirmed on the real shapes, and a
// pair that overlaps now but did not at the last update is an enter.
class TriggerTracker {
 public:
  struct Enter {
    Collider2D* a = nullptr;  // null once that collider has left the world
    Collider2D* b = nullptr;
  };

  // Whether the two may report a trigger overlap at all.
  static bool CanMeet(const ColliderRecord& a, const ColliderRecord& b);

  // At the record's host transform.
  void Add(ColliderRecord& record);
  // The record's host moved from `from` to its host transform, or its shape
  // changed.
  void Move(ColliderRecord& record, const b2Transform& from);
  // Its trigger flag or filter changed: look for partners again.
  void Requery(const ColliderRecord& record);
  // Drops the proxy, its pairs and its enters still to be delivered, so that
  // a collider that comes back reports its overlaps again.
  void Remove(ColliderRecord& record);

  // Finds the enters since the last update.
  void Update();
  std::vector<Enter>& enters() { return enters_; }

  // Callback of the tree query.
  bool QueryCallback(int proxy);

 private:
  struct Pair {
    std::uint64_t key;
    ColliderRecord* a;
    ColliderRecord* b;
    bool touching;
    bool fresh;
  };

  ColliderRecord& RecordOf(int proxy) const;
  static b2AABB BoxOf(const ColliderRecord& record, const b2Transform& host);
  static b2AABB AheadOf(const ColliderRecord& record, const b2Transform& from, const b2AABB& box);
  void FindCandidates();
  void MergeCandidates();
  void UpdatePairs();

  b2DynamicTree tree_;
  std::vector<int> queries_;  // proxies to look for partners of
  int queryProxy_ = b2_nullNode;
  std::vector<std::uint64_t> found_;  // candidate keys of this update
  std::vector<Pair> pairs_;           // sorted by key
  std::vector<Pair> merged_;
  std::vector<Enter> enters_;
};

}  // namespace spindrop

#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_math.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace spindrop {

class Collider2D;
struct ColliderRecord;

// Finds trigger overlaps itself, since Box2D reports nothing between two
// bodies of which neither is dynamic. Collider boxes, fattened along the way
// their hosts move, give the candidate pairs of the colliders that left their
// fat boxes; each candidate is confirmed on the real shapes, and a pair that
// overlaps now but did not at the last update is an enter. Candidates are
// looked for among entries: one per group of colliders that move as one
// (those a turning body carries), one per collider on its own. A query thus
// does not walk through the many boxes of its own group. Few entries are
// walked one after another; many are kept in a tree, where a collider that is
// refitted moves no node while its group's box still holds it.
class TriggerTracker {
 public:
  struct Enter {
    Collider2D* a = nullptr;  // null once that collider is destroyed
    Collider2D* b = nullptr;
  };

  // At the record's host transform. The trigger flag, filter and body are
  // read here and in Requery: a record changes body only between Remove and Add.
  void Add(ColliderRecord& record);
  // The record's host moved from `from` to its host transform, or its shape
  // changed; `record.movedWith` tells what carried it. A proxy not moved
  // before an update kept its place in that step.
  void Move(ColliderRecord& record, const b2Transform& from);
  // Its trigger flag or filter changed: look for partners again.
  void Requery(const ColliderRecord& record);
  // Drops the proxy and its pairs, so that a collider that comes back reports
  // its overlaps again. Its enters of this step are still delivered.
  void Remove(ColliderRecord& record);

  // Finds the enters since the last update.
  void Update();
  std::vector<Enter>& enters() { return enters_; }

  // Callback of the entry tree's query.
  bool QueryCallback(int node);

 private:
  static constexpr float kNoPivot = std::numeric_limits<float>::quiet_NaN();

  // Per proxy id, apart from the records so that an update touches no record
  // until a shape test is due: what a move reads...
  struct Bounds {
    b2AABB fat;  // the box candidates are looked for in
    // The shape's box in its host's frame, less the skin round it: its box at
    // any host transform follows from these without going over the vertices.
    b2Vec2 centre{0.0f, 0.0f};
    b2Vec2 halfSize{0.0f, 0.0f};
    float skin = 0.0f;
    // What its host turned about at the last refit; NaN, near no point, when
    // it did not turn.
    b2Vec2 pivot{kNoPivot, kNoPivot};
  };
  // ...what the pair walk reads of every pair...
  struct Changes {
    b2AABB box;                     // of the shape at its host transform
    const void* carrier = nullptr;  // what carried its host in update `movedIn`
    std::uint32_t movedIn = 0;      // the update it last moved before
    std::uint32_t changedIn = 0;    // the update its fat box or filter last changed before
  };
  // ...what the look for partners reads...
  struct Grouping {
    // The carrier it has moved with, and kept still with, in every update
    // since `since`: what is in one group keeps its place in it.
    const void* group = nullptr;
    std::uint32_t since = 0;
    std::uint32_t queriedIn = 0;  // the update it last looked for partners in
  };
  // ...and what decides whether two proxies may meet.
  struct Filter {
    const void* body = nullptr;  // the attached body, null without one
    std::uint16_t categoryBits = 0;
    std::uint16_t maskBits = 0;
    bool isTrigger = false;
  };
  // A proxy in an entry, with its fat box as of the entry's last refit, so
  // that a query goes over the boxes of an entry one after another.
  struct Member {
    b2AABB fat;
    int proxy;
  };
  // The proxies of one group, or one proxy without a group, under one box
  // that holds all their fat boxes.
  struct Entry {
    const void* group = nullptr;  // null for a proxy on its own
    std::vector<Member> members;  // kept, emptied, while the entry is free
    int node = b2_nullNode;       // in the entry tree, while there is one
    int slot = 0;                 // in liveEntries_, which holds its box
    std::uint32_t joinedIn = 0;   // the update its latest member joined before
    // The update in which `movedMembers` of its members moved along, and the
    // one its members were last looked over for those that kept still.
    std::uint32_t movedIn = 0;
    std::size_t movedMembers = 0;
    std::uint32_t scannedIn = 0;
    bool refit = false;           // a member's fat box, or the members, changed
  };
  // An entry in use and its box as of the last refit, side by side for the walk.
  struct LiveEntry {
    b2AABB box;
    int id;
  };
  // The entry a group's proxies are in, looked up by the group.
  struct GroupEntry {
    const void* group;
    int entry;
  };
  // Of the proxies `key >> 32` and `key & 0xFFFFFFFF`, the lower id first.
  struct Pair {
    std::uint64_t key;
    bool touching;
  };

  static bool CanMeet(const Filter& a, const Filter& b);
  const ColliderRecord& RecordOf(int proxy) const;
  void ReadFilter(const ColliderRecord& record);
  const void* CarrierNow(const Changes& changes) const;
  static void FitBox(Bounds& bounds, const b2Shape& shape);
  static b2AABB BoxOf(const Bounds& bounds, const b2Transform& host);
  static b2AABB AheadOf(Bounds& bounds, const b2Transform& from, const b2Transform& now,
                        const b2AABB& box);
  static bool SteadyRound(Bounds& bounds, const b2Transform& step, const b2Transform& now,
                          b2AABB* round);
  static bool PivotOf(const b2Transform& step, b2Vec2* pivot);
  void UpdateGroups();
  void FindLeft(int entry);
  void Regroup(int proxy);
  void Join(int proxy, const void* group);
  void Leave(int proxy);
  std::vector<GroupEntry>::iterator GroupSlot(const void* group);
  int GroupEntryOf(const void* group);
  int NewEntry(const void* group);
  void FreeEntry(int entry);
  void MarkForRefit(int entry);
  void RefitEntries();
  void PlaceInTree(Entry& entry, int id);
  void FitTreeToCount();
  void FindNearEntries(std::vector<int>::const_iterator first,
                       std::vector<int>::const_iterator last);
  void QueryNearEntries(int query);
  void QueryEntry(const Entry& entry, int query);
  static bool GroupedBefore(const Grouping& a, const Grouping& b, std::uint32_t update);
  void FindCandidates();
  void UpdatePairs();
  void UpdatePair(Pair pair, bool fresh);
  void TestShapes(Pair& pair, int low, int high);
  bool ShapesOverlap(int low, int high) const;

  // Hands out the proxy ids as Box2D's trees number their leaves, which
  // depends only on the order of adds and removes: pairs are kept, and their
  // enters of one update reported, in the order of these ids. Its boxes are
  // never looked at.
  b2DynamicTree ids_;
  std::vector<const ColliderRecord*> records_;  // by proxy id
  std::vector<Bounds> bounds_;
  std::vector<Changes> changes_;
  std::vector<Grouping> groupings_;
  std::vector<Filter> filters_;
  std::vector<int> entryOf_;
  std::vector<Entry> entries_;  // by entry id
  std::vector<int> freeEntries_;
  std::vector<LiveEntry> liveEntries_;        // in no order
  std::vector<GroupEntry> groupEntries_;      // sorted by group
  std::unique_ptr<b2DynamicTree> entryTree_;  // of the live entries, while there are many
  std::vector<int> entriesToRefit_;
  std::uint32_t update_ = 1;  // the coming update, which moves and changes are stamped with
  bool stirred_ = false;      // anything moved or changed before it
  std::vector<int> queries_;  // proxies to look for partners of
  std::vector<int> moved_;    // the proxies moved before this update, once each
  // What carried moves before this update that the proxies no longer tell:
  // those of proxies since removed, or moved again by something else.
  std::vector<const void*> otherCarriers_;
  std::vector<int> movedEntries_;  // the entries of the groups moved along
  std::vector<int> left_;          // the proxies that kept still while their group moved
  std::vector<LiveEntry> nearEntries_;  // of the queries looking together
  std::vector<int> met_;                // the members a query's box meets in one entry
  std::vector<std::uint64_t> found_;  // candidate keys of this update
  std::vector<Pair> pairs_;           // sorted by key
  std::vector<Pair> kept_;            // the pairs an update keeps, before they are swapped in
  std::vector<Enter> enters_;
};

}  // namespace spindrop

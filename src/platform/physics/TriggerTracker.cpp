#include "platform/physics/TriggerTracker.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/physics/PhysicsRecords.h"

namespace spindrop {
namespace {

// A moved box is fattened by where it would go if its host moved on as in the
// last step, for this many steps (Box2D's own prediction follows a straight
// line, which shapes carried by a turning body leave within a few steps)...
constexpr int kStepsAhead = 16;
// ...but by no more than this, in metres, in any direction.
constexpr float kMaxAhead = 2.0f;
// A host that turned about the same point, to within this (metres), at two
// refits in a row goes round it steadily, as shapes carried by a spinning
// body do (not one that also sinks, which drifts off its round): such a box
// is fattened to hold the whole round when the shape's far side comes no
// further than kMaxRound from the point, and then is not left.
constexpr float kPivotSlack = 0.02f;
constexpr float kMaxRound = 3.5f;
// A fat box that outgrew its shape by more than this (perimeter, metres) is
// fitted anew, so that a shape that stopped or shrank does not keep far
// partners; Box2D refits one that is five extensions a side too large.
constexpr float kMaxFatGrowth = 8.0f * (std::max(kMaxAhead, kMaxRound) + 5.0f * b2_aabbExtension);

// Shapes whose boxes lie further apart than this (metres) cannot overlap by
// Box2D's test, which allows for a little rounding.
constexpr float kOverlapSlack = b2_linearSlop;
// Added round a shape's box, so that rounding in the transforms cannot put a
// vertex outside it.
constexpr float kBoxSlack = b2_linearSlop;

// Up to this many entries are walked one after another, which costs less than
// a tree's upkeep; more are put in a tree, taken down again below half as many.
constexpr std::size_t kMostWalked = 256;

// Box2D's overlap test, without a branch per side: most boxes a walk tests
// lie apart on one side or another, in no order a branch could learn.
bool Overlap(const b2AABB& a, const b2AABB& b) {
  const b2Vec2 d1 = b.lowerBound - a.upperBound;
  const b2Vec2 d2 = a.lowerBound - b.upperBound;
  return !((d1.x > 0.0f) | (d1.y > 0.0f) | (d2.x > 0.0f) | (d2.y > 0.0f));
}

bool Contains(const b2AABB& outer, const b2AABB& inner) {
  return outer.lowerBound.x <= inner.lowerBound.x && outer.lowerBound.y <= inner.lowerBound.y &&
         inner.upperBound.x <= outer.upperBound.x && inner.upperBound.y <= outer.upperBound.y;
}

// A fat box is a box with Box2D's margin round it, as its trees keep them.
b2AABB Fattened(const b2AABB& box) {
  const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
  return {box.lowerBound - margin, box.upperBound + margin};
}

// As Box2D's trees move a proxy: the fat box is made anew round `ahead` when
// `ahead` left it or it has grown far too large for `ahead`; true then.
bool Refit(b2AABB& fat, const b2AABB& ahead) {
  const b2AABB fitted = Fattened(ahead);
  const b2Vec2 huge(4.0f * b2_aabbExtension, 4.0f * b2_aabbExtension);
  if (Contains(fat, ahead) && Contains({fitted.lowerBound - huge, fitted.upperBound + huge}, fat))
    return false;
  fat = fitted;
  return true;
}

bool BoxesNear(const b2AABB& a, const b2AABB& b) {
  const b2Vec2 slack(kOverlapSlack, kOverlapSlack);
  b2AABB grown;
  grown.lowerBound = a.lowerBound - slack;
  grown.upperBound = a.upperBound + slack;
  return Overlap(grown, b);
}

std::uint64_t PairKey(int a, int b) {
  const auto low = static_cast<std::uint64_t>(std::min(a, b));
  const auto high = static_cast<std::uint64_t>(std::max(a, b));
  return low << 32 | high;
}
int LowOf(std::uint64_t key) { return static_cast<int>(key >> 32); }
int HighOf(std::uint64_t key) { return static_cast<int>(key & 0xFFFFFFFFu); }

}  // namespace

bool TriggerTracker::CanMeet(const Filter& a, const Filter& b) {
  return (a.isTrigger || b.isTrigger) && (a.body || b.body) && a.body != b.body &&
         (a.categoryBits & b.maskBits) && (b.categoryBits & a.maskBits);
}

void TriggerTracker::Add(ColliderRecord& record) {
  Bounds bounds;
  FitBox(bounds, record.shape.shape());
  const b2AABB box = BoxOf(bounds, record.hostTransform);
  const b2Vec2 origin(0.0f, 0.0f);
  const int proxy = ids_.CreateProxy({origin, origin}, nullptr);
  bounds.fat = Fattened(box);
  const auto size = static_cast<std::size_t>(proxy) + 1;
  if (size > bounds_.size()) {
    bounds_.resize(size);
    changes_.resize(size);
    groupings_.resize(size);
    filters_.resize(size);
    entryOf_.resize(size, b2_nullNode);
    records_.resize(size);
  }
  records_[proxy] = &record;
  bounds_[proxy] = bounds;
  changes_[proxy] = {.box = box, .changedIn = update_};
  groupings_[proxy] = {};
  stirred_ = true;
  record.proxy = proxy;
  ReadFilter(record);
  Join(proxy, nullptr);
  queries_.push_back(proxy);
}

void TriggerTracker::Move(ColliderRecord& record, const b2Transform& from) {
  const int proxy = record.proxy;
  Changes& changes = changes_[proxy];
  if (changes.movedIn != update_)
    moved_.push_back(proxy);
  else if (changes.carrier != record.movedWith)
    otherCarriers_.push_back(changes.carrier);
  changes.carrier = record.movedWith;
  changes.movedIn = update_;
  stirred_ = true;
  Bounds& bounds = bounds_[proxy];
  // The record carried itself, as it does when its shape was built anew.
  if (record.movedWith == &record) FitBox(bounds, record.shape.shape());
  const b2Transform& now = record.hostTransform;
  changes.box = BoxOf(bounds, now);
  const b2AABB& box = changes.box;
  const b2AABB& fat = bounds.fat;
  if (Contains(fat, box) && fat.GetPerimeter() <= box.GetPerimeter() + kMaxFatGrowth) return;
  if (!Refit(bounds.fat, AheadOf(bounds, from, now, box))) return;
  changes.changedIn = update_;
  MarkForRefit(entryOf_[proxy]);
  queries_.push_back(proxy);
}

void TriggerTracker::Requery(const ColliderRecord& record) {
  if (record.proxy == b2_nullNode) return;
  ReadFilter(record);
  changes_[record.proxy].changedIn = update_;
  // A pair its group kept from it (a filter that was closed) may be open now.
  Grouping& grouping = groupings_[record.proxy];
  if (grouping.group) {
    Leave(record.proxy);
    grouping.group = nullptr;
    Join(record.proxy, nullptr);
  }
  stirred_ = true;
  queries_.push_back(record.proxy);
}

void TriggerTracker::Remove(ColliderRecord& record) {
  if (record.proxy == b2_nullNode) return;
  const int proxy = record.proxy;
  std::erase_if(pairs_,
                [&](const Pair& p) { return LowOf(p.key) == proxy || HighOf(p.key) == proxy; });
  std::erase(queries_, proxy);
  std::erase(moved_, proxy);
  if (const void* carrier = CarrierNow(changes_[proxy])) otherCarriers_.push_back(carrier);
  Leave(proxy);
  changes_[proxy] = {};
  groupings_[proxy] = {};
  records_[proxy] = nullptr;
  ids_.DestroyProxy(proxy);
  record.proxy = b2_nullNode;
}

// When nothing moved or changed, every pair stays as it was.
void TriggerTracker::Update() {
  enters_.clear();
  if (stirred_) {
    UpdateGroups();
    RefitEntries();
    FindCandidates();
    UpdatePairs();
  }
  stirred_ = false;
  moved_.clear();
  ++update_;
}

bool TriggerTracker::QueryCallback(int node) {
  const auto id = reinterpret_cast<std::intptr_t>(entryTree_->GetUserData(node));
  nearEntries_.push_back(liveEntries_[entries_[id].slot]);
  return true;
}

// The entries whose boxes meet the box round the fat boxes of the queries.
void TriggerTracker::FindNearEntries(std::vector<int>::const_iterator first,
                                     std::vector<int>::const_iterator last) {
  b2AABB box = bounds_[*first].fat;
  for (auto query = first; query != last; ++query) box.Combine(bounds_[*query].fat);
  nearEntries_.clear();
  if (entryTree_) {
    entryTree_->Query(this, box);
    return;
  }
  for (const LiveEntry& live : liveEntries_)
    if (Overlap(box, live.box)) nearEntries_.push_back(live);
}

void TriggerTracker::QueryNearEntries(int query) {
  const b2AABB& fat = bounds_[query].fat;
  for (const LiveEntry& near : nearEntries_)
    if (Overlap(fat, near.box)) QueryEntry(entries_[near.id], query);
}

// The members whose fat boxes the querying proxy's meets. Two proxies that
// have kept their places in one group since before this update are left out:
// whatever pair they make was known when they came together, or their shapes
// were apart then and still are. So is a whole group the proxy has kept its
// place in, unless someone joined it in this update.
void TriggerTracker::QueryEntry(const Entry& entry, int query) {
  const Grouping& grouping = groupings_[query];
  if (entry.group && entry.group == grouping.group && grouping.since < update_ &&
      entry.joinedIn < update_)
    return;
  // The members met are listed first, without a branch on each: which
  // members a box meets follows no pattern a branch could learn.
  if (met_.size() < entry.members.size()) met_.resize(entry.members.size());
  const b2AABB& fat = bounds_[query].fat;
  std::size_t count = 0;
  for (const Member& member : entry.members) {
    met_[count] = member.proxy;
    count += Overlap(fat, member.fat);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const int proxy = met_[i];
    if (proxy == query) continue;
    const Grouping& other = groupings_[proxy];
    if (proxy < query && other.queriedIn == update_) continue;  // its own look finds the pair
    if (CanMeet(filters_[query], filters_[proxy]) && !GroupedBefore(grouping, other, update_))
      found_.push_back(PairKey(query, proxy));
  }
}

bool TriggerTracker::GroupedBefore(const Grouping& a, const Grouping& b, std::uint32_t update) {
  return a.group && a.group == b.group && a.since < update && b.since < update;
}

// A proxy stays in its group while it moves with the group's carrier, and
// while neither moves; one that leaves looks for partners again, so that the
// pairs left out while it was grouped are found before they can matter. Only
// the proxies that moved and those of the groups that moved can leave. Once
// the moved proxies are in the groups of their carriers, those groups are the
// ones that moved, with the groups of the carriers the proxies no longer tell;
// one whose members all moved has none left.
void TriggerTracker::UpdateGroups() {
  movedEntries_.clear();
  for (int proxy : moved_) {
    Regroup(proxy);
    const int id = entryOf_[proxy];
    Entry& entry = entries_[id];
    if (entry.movedIn != update_) {
      entry.movedIn = update_;
      entry.movedMembers = 0;
      movedEntries_.push_back(id);
    }
    ++entry.movedMembers;
  }
  left_.clear();
  for (int id : movedEntries_)
    if (entries_[id].movedMembers < entries_[id].members.size()) FindLeft(id);
  for (const void* carrier : otherCarriers_) {
    const int entry = GroupEntryOf(carrier);
    if (entry != b2_nullNode) FindLeft(entry);
  }
  otherCarriers_.clear();
  for (int proxy : left_) Regroup(proxy);
}

// The members of the moved group's entry that kept still.
void TriggerTracker::FindLeft(int id) {
  Entry& entry = entries_[id];
  if (entry.scannedIn == update_) return;
  entry.scannedIn = update_;
  for (const Member& member : entry.members)
    if (!CarrierNow(changes_[member.proxy])) left_.push_back(member.proxy);
}

// Only a proxy that kept still while its group moved is called with no carrier
// and a group.
void TriggerTracker::Regroup(int proxy) {
  Grouping& grouping = groupings_[proxy];
  const void* carrier = CarrierNow(changes_[proxy]);
  if (carrier == grouping.group) return;
  if (grouping.group) queries_.push_back(proxy);
  Leave(proxy);
  grouping.group = carrier;
  grouping.since = update_;
  Join(proxy, carrier);
}

// Into the entry of the group, or an entry of its own without one.
void TriggerTracker::Join(int proxy, const void* group) {
  int id = group ? GroupEntryOf(group) : b2_nullNode;
  if (id == b2_nullNode) id = NewEntry(group);
  Entry& entry = entries_[id];
  entry.members.push_back({bounds_[proxy].fat, proxy});
  entry.joinedIn = update_;
  entryOf_[proxy] = id;
  MarkForRefit(id);
}

void TriggerTracker::Leave(int proxy) {
  const int id = entryOf_[proxy];
  entryOf_[proxy] = b2_nullNode;
  Entry& entry = entries_[id];
  std::erase_if(entry.members, [proxy](const Member& member) { return member.proxy == proxy; });
  if (entry.members.empty())
    FreeEntry(id);
  else
    MarkForRefit(id);
}

std::vector<TriggerTracker::GroupEntry>::iterator TriggerTracker::GroupSlot(const void* group) {
  return std::lower_bound(groupEntries_.begin(), groupEntries_.end(), group,
                          [](const GroupEntry& entry, const void* wanted) {
                            return std::less<const void*>()(entry.group, wanted);
                          });
}

int TriggerTracker::GroupEntryOf(const void* group) {
  const auto found = GroupSlot(group);
  return found != groupEntries_.end() && found->group == group ? found->entry : b2_nullNode;
}

int TriggerTracker::NewEntry(const void* group) {
  int id;
  if (freeEntries_.empty()) {
    id = static_cast<int>(entries_.size());
    entries_.emplace_back();
  } else {
    id = freeEntries_.back();
    freeEntries_.pop_back();
  }
  Entry& entry = entries_[id];
  entry.group = group;
  entry.slot = static_cast<int>(liveEntries_.size());
  liveEntries_.push_back({.id = id});
  if (group) groupEntries_.insert(GroupSlot(group), {group, id});
  return id;
}

// Its members' room is kept for the entry that takes its id next.
void TriggerTracker::FreeEntry(int id) {
  Entry& entry = entries_[id];
  if (entry.group) groupEntries_.erase(GroupSlot(entry.group));
  if (entry.node != b2_nullNode) entryTree_->DestroyProxy(entry.node);
  const LiveEntry last = liveEntries_.back();
  liveEntries_[entry.slot] = last;
  entries_[last.id].slot = entry.slot;
  liveEntries_.pop_back();
  entry.group = nullptr;
  entry.node = b2_nullNode;
  entry.refit = false;
  freeEntries_.push_back(id);
}

void TriggerTracker::MarkForRefit(int entry) {
  if (entries_[entry].refit) return;
  entries_[entry].refit = true;
  entriesToRefit_.push_back(entry);
}

// Each entry's box is made to hold its members' fat boxes again, and no more
// than that by far; the entry tree moves it only when it no longer does.
void TriggerTracker::RefitEntries() {
  for (int id : entriesToRefit_) {
    Entry& entry = entries_[id];
    if (!entry.refit) continue;  // left empty, and gone
    entry.refit = false;
    b2AABB& box = liveEntries_[entry.slot].box;
    box = bounds_[entry.members.front().proxy].fat;
    for (Member& member : entry.members) {
      member.fat = bounds_[member.proxy].fat;
      box.Combine(member.fat);
    }
    if (entryTree_) PlaceInTree(entry, id);
  }
  entriesToRefit_.clear();
  FitTreeToCount();
}

void TriggerTracker::PlaceInTree(Entry& entry, int id) {
  const b2AABB& box = liveEntries_[entry.slot].box;
  if (entry.node == b2_nullNode)
    entry.node = entryTree_->CreateProxy(box, reinterpret_cast<void*>(std::intptr_t{id}));
  else
    entryTree_->MoveProxy(entry.node, box, b2Vec2(0.0f, 0.0f));
}

void TriggerTracker::FitTreeToCount() {
  if (!entryTree_ && liveEntries_.size() > kMostWalked) {
    entryTree_ = std::make_unique<b2DynamicTree>();
    for (const LiveEntry& live : liveEntries_) PlaceInTree(entries_[live.id], live.id);
  } else if (entryTree_ && liveEntries_.size() < kMostWalked / 2) {
    entryTree_.reset();
    for (const LiveEntry& live : liveEntries_) entries_[live.id].node = b2_nullNode;
  }
}

const ColliderRecord& TriggerTracker::RecordOf(int proxy) const {
  return *records_[proxy];
}

void TriggerTracker::ReadFilter(const ColliderRecord& record) {
  Filter& filter = filters_[record.proxy];
  filter.body = record.body;
  filter.categoryBits = record.categoryBits;
  filter.maskBits = record.maskBits;
  filter.isTrigger = record.isTrigger;
}

// What carried the proxy's host in the coming update; null when it kept its place.
const void* TriggerTracker::CarrierNow(const Changes& changes) const {
  return changes.movedIn == update_ ? changes.carrier : nullptr;
}

void TriggerTracker::FitBox(Bounds& bounds, const b2Shape& shape) {
  bounds.skin = shape.m_radius + kBoxSlack;
  if (shape.GetType() == b2Shape::e_circle) {
    bounds.centre = static_cast<const b2CircleShape&>(shape).m_p;
    bounds.halfSize.SetZero();
    return;
  }
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  b2Vec2 lower = polygon.m_vertices[0];
  b2Vec2 upper = polygon.m_vertices[0];
  for (int i = 1; i < polygon.m_count; ++i) {
    lower = b2Min(lower, polygon.m_vertices[i]);
    upper = b2Max(upper, polygon.m_vertices[i]);
  }
  bounds.centre = 0.5f * (lower + upper);
  bounds.halfSize = 0.5f * (upper - lower);
}

// The box in the host's frame, turned with the host, holds the shape; it is
// the shape's own box while the shape lies square in that frame.
b2AABB TriggerTracker::BoxOf(const Bounds& bounds, const b2Transform& host) {
  const b2Vec2 centre = b2Mul(host, bounds.centre);
  const float c = std::abs(host.q.c);
  const float s = std::abs(host.q.s);
  const b2Vec2 reach(c * bounds.halfSize.x + s * bounds.halfSize.y + bounds.skin,
                     s * bounds.halfSize.x + c * bounds.halfSize.y + bounds.skin);
  return {centre - reach, centre + reach};
}

// The box with the boxes of the steps ahead, each step repeating the host's
// motion from `from` to `now`, or of its steady round.
b2AABB TriggerTracker::AheadOf(Bounds& bounds, const b2Transform& from, const b2Transform& now,
                               const b2AABB& box) {
  b2Transform step;
  step.q = b2MulT(from.q, now.q);
  step.p = now.p - b2Mul(step.q, from.p);
  b2AABB ahead = box;
  if (SteadyRound(bounds, step, now, &ahead)) {
    ahead.Combine(box);
    return ahead;
  }
  b2Transform host = now;
  for (int i = 0; i < kStepsAhead; ++i) {
    host = b2Mul(step, host);
    ahead.Combine(BoxOf(bounds, host));
  }
  const b2Vec2 reach(kMaxAhead, kMaxAhead);
  ahead.lowerBound = b2Max(ahead.lowerBound, box.lowerBound - reach);
  ahead.upperBound = b2Min(ahead.upperBound, box.upperBound + reach);
  return ahead;
}

// Notes the point `step` turns about; when the last refit found the same one,
// `round` gets the box of the circle about it through the far side of the shape.
bool TriggerTracker::SteadyRound(Bounds& bounds, const b2Transform& step, const b2Transform& now,
                                 b2AABB* round) {
  const b2Vec2 last = bounds.pivot;
  if (!PivotOf(step, &bounds.pivot)) {
    bounds.pivot.Set(kNoPivot, kNoPivot);
    return false;
  }
  const b2Vec2& pivot = bounds.pivot;
  if (!(b2DistanceSquared(pivot, last) <= kPivotSlack * kPivotSlack)) return false;
  const float radius =
      b2Distance(b2Mul(now, bounds.centre), pivot) + bounds.halfSize.Length() + bounds.skin;
  if (!(radius <= kMaxRound)) return false;
  const b2Vec2 reach(radius, radius);
  *round = {pivot - reach, pivot + reach};
  return true;
}

// A rigid motion that turns leaves one point in place, which solves
// (I - turn) pivot = shift; false for one that does not turn.
bool TriggerTracker::PivotOf(const b2Transform& step, b2Vec2* pivot) {
  const float c = step.q.c;
  const float s = step.q.s;
  // 1 - cos, without the cancellation for small turns.
  const float versine = c > 0.0f ? s * s / (1.0f + c) : 1.0f - c;
  if (!(versine > 0.0f)) return false;
  const float scale = 1.0f / (2.0f * versine);
  *pivot = scale * b2Vec2(versine * step.p.x - s * step.p.y, s * step.p.x + versine * step.p.y);
  return true;
}

// Each proxy looks once, and a pair of two that both look is found by the
// lower one's look alone. The proxies of one entry queued one after another,
// as those of a moved group are, find the entries near them together.
void TriggerTracker::FindCandidates() {
  found_.clear();
  std::erase_if(queries_, [&](int proxy) {
    std::uint32_t& queriedIn = groupings_[proxy].queriedIn;
    if (queriedIn == update_) return true;  // queued twice
    queriedIn = update_;
    return false;
  });
  for (auto first = queries_.cbegin(); first != queries_.cend();) {
    const int entry = entryOf_[*first];
    const auto last =
        std::find_if(first, queries_.cend(), [&](int proxy) { return entryOf_[proxy] != entry; });
    FindNearEntries(first, last);
    for (; first != last; ++first) QueryNearEntries(*first);
  }
  queries_.clear();
  std::sort(found_.begin(), found_.end());
}

// An overlap that was not there at the pair's last test is an enter.
inline void TriggerTracker::TestShapes(Pair& pair, int low, int high) {
  const bool touching =
      BoxesNear(changes_[low].box, changes_[high].box) && ShapesOverlap(low, high);
  if (touching && !pair.touching)
    enters_.push_back({RecordOf(low).component, RecordOf(high).component});
  pair.touching = touching;
}

// A pair lives while the fattened boxes overlap, which needs looking at only
// when one of them changed; its shapes are tested again only when they moved
// relative to each other: not when neither moved, nor when both moved with the
// same object (a body turning with what it carries). Shapes whose own boxes lie
// apart need no test. A new pair is tested at once.
inline void TriggerTracker::UpdatePair(Pair pair, bool fresh) {
  const int low = LowOf(pair.key);
  const int high = HighOf(pair.key);
  const Changes& a = changes_[low];
  const Changes& b = changes_[high];
  if (a.changedIn == update_ || b.changedIn == update_) {
    if (!CanMeet(filters_[low], filters_[high]) || !Overlap(bounds_[low].fat, bounds_[high].fat))
      return;
  }
  if (fresh || CarrierNow(a) != CarrierNow(b)) TestShapes(pair, low, high);
  kept_.push_back(pair);
}

// The known pairs and this update's candidates, both sorted by key, are
// walked together, in one pass that does not allocate once the buffers have
// grown: a candidate already known is that pair, the others are new pairs.
void TriggerTracker::UpdatePairs() {
  kept_.clear();
  auto candidate = found_.begin();
  for (const Pair& known : pairs_) {
    for (; candidate != found_.end() && *candidate < known.key; ++candidate)
      UpdatePair({*candidate, false}, /*fresh=*/true);
    if (candidate != found_.end() && *candidate == known.key) ++candidate;
    UpdatePair(known, /*fresh=*/false);
  }
  for (; candidate != found_.end(); ++candidate) UpdatePair({*candidate, false}, /*fresh=*/true);
  pairs_.swap(kept_);
}

bool TriggerTracker::ShapesOverlap(int low, int high) const {
  const ColliderRecord& a = RecordOf(low);
  const ColliderRecord& b = RecordOf(high);
  return b2TestOverlap(&a.shape.shape(), 0, &b.shape.shape(), 0, a.hostTransform, b.hostTransform);
}

}  // namespace spindrop

#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Object.h"

namespace spindrop {

class RefBase;

// While a template is being copied, every Ref copied with it is noted here so
// that Instantiate can point references inside the copied tree at the copies.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  static void Track(RefBase* ref);
  // A tracked reference that dies before Retarget (a temporary made while a
  // component was copied) must not be touched later.
  static void Untrack(RefBase* ref) {
    if (current_) current_->Forget(ref);
  }
  void Map(const Object* original, Object* copy) {
    original->copy_ = copy;
    original->copiedBy_ = this;
    originals_.push_back(original);
  }
  // Points every tracked reference whose target was copied at the copy.
  void Retarget();

 private:
  void Forget(RefBase* ref);

  inline static CloneContext* current_ = nullptr;
  CloneContext* previous_;
  std::vector<RefBase*> refs_;
  std::vector<const Object*> originals_;
};

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* object) { Reset(object); }
  RefBase(const RefBase& other) : object_(other.object_), life_(other.life_) {
    CloneContext::Track(this);
  }
  ~RefBase() { CloneContext::Untrack(this); }
  RefBase& operator=(const RefBase& other) {
    object_ = other.object_;
    life_ = other.life_;
    return *this;
  }

  Object* object() const { return life_.expired() ? nullptr : object_; }
  void Reset(Object* object) {
    object_ = object;
    life_ = object ? std::weak_ptr<char>(object->LifeToken()) : std::weak_ptr<char>();
  }

 private:
  Object* object_ = nullptr;
  std::weak_ptr<char> life_;
};

// A reference to a game object or component that reads as null once its
// target has been destroyed.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target) {}

  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }
};

}  // namespace spindrop

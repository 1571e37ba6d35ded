#pragma once

#include <memory>

namespace spindrop {

// Base of everything a Ref can point at (game objects and components). Each
// object carries a life token; Refs watch it, so a destroyed object reads as
// null instead of dangling.
class Object {
 public:
  Object() : life_(std::make_shared<char>()) {}
  // A copy is a new object with a life of its own.
  Object(const Object&) : life_(std::make_shared<char>()) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  const std::shared_ptr<char>& LifeToken() const { return life_; }

 private:
  std::shared_ptr<char> life_;
};

}  // namespace spindrop

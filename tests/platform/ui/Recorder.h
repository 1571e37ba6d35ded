/*
 * Keeps the names of pressed buttons in order: a test binds a button to Note with a name as
 * argument and reads pressed afterwards.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace spindrop::testing {

// Notes the name each press passes.
class Recorder : public ComponentOf<Recorder> {
 public:
  void Note(std::string name) { pressed.push_back(std::move(name)); }
  void DeclareOperations(OperationList& ops) const override { ops.Add("Note", &Recorder::Note); }
  std::vector<std::string> pressed;
};

}  // namespace spindrop::testing

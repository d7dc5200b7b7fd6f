#pragma once
// A button's (or slider's) link to a public operation of a component, set in scene files as
// "Path/To/Object.operation" or "Path/To/Object:Class.operation".
#include <string>

#include "engine/core/Ref.h"

namespace zv {

class GameObject;

struct Binding {
  Ref<GameObject> target;
  std::string className;  // empty: the first component of the target that has the operation
  std::string op;
};

}  // namespace zv

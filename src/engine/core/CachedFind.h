#pragma once
// The one live instance of a class, for code that asks for it every frame or every physics step:
// the answer is kept while nothing a lookup could see has changed (World::lookupGeneration), and
// held through a handle, so a removed instance reads as nullptr.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace zv {

template <typename T>
class CachedFind {
 public:
  T* get(const World& world) {
    if (generation_ != world.lookupGeneration()) {
      generation_ = world.lookupGeneration();
      T* found = world.findObjectOfType<T>();
      found_ = found ? found->object().template getRef<T>() : Ref<T>{};
    }
    return found_.get();
  }

 private:
  Ref<T> found_;
  uint64_t generation_ = ~uint64_t{0};
};

}  // namespace zv

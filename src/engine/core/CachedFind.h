#pragma once
// The one live instance of a class, for code that asks for it every frame or every physics step:
// the answer is kept while nothing the lookup could see has changed, and held through a handle, so
// a removed instance reads as nullptr.
//
// What the lookup can see: the components of the classes that are (or derive from) T. Those classes
// are listed again when components come or go (World::componentGeneration); in between the answer
// holds while none of them joins or leaves the shown scene (World::classActivity). Objects shown
// and hidden every frame (brake lamps, arrows) used to send every such lookup through the whole
// scene.
#include <cstdint>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace zv {

template <typename T>
class CachedFind {
 public:
  T* get(const World& world) {
    if (components_ != world.componentGeneration()) {
      components_ = world.componentGeneration();
      listClasses(world);
      activity_ = ~uint64_t{0};
    }
    // Each count only grows, so the sum changes whenever one of them does.
    uint64_t activity = 0;
    for (const ClassInfo* c : classes_) activity += world.classActivity(*c);
    if (activity != activity_) {
      activity_ = activity;
      T* found = world.findObjectOfType<T>();
      found_ = found ? found->object().template getRef<T>() : Ref<T>{};
    }
    return found_.get();
  }

 private:
  enum : uint8_t { kUnknown, kNo, kYes };

  void listClasses(const World& world) {
    classes_.clear();
    for (auto& o : world.objects())
      for (auto& c : o->components()) {
        const ClassInfo& info = c->classInfo();
        // Components of unregistered classes share one ClassInfo: each is asked for itself.
        uint8_t is = kUnknown;
        if (info.index != 0 && info.index < isT_.size()) is = isT_[info.index];
        if (is == kUnknown) {
          is = dynamic_cast<const T*>(c.get()) ? kYes : kNo;
          if (info.index != 0) {
            if (info.index >= isT_.size()) isT_.resize(info.index + 1, kUnknown);
            isT_[info.index] = is;
          }
        }
        if (is == kYes && !listed(info)) classes_.push_back(&info);
      }
  }
  bool listed(const ClassInfo& info) const {
    for (const ClassInfo* c : classes_)
      if (c == &info) return true;
    return false;
  }

  Ref<T> found_;
  uint64_t components_ = ~uint64_t{0};
  uint64_t activity_ = ~uint64_t{0};
  std::vector<const ClassInfo*> classes_;  // the classes of T met in the scene
  std::vector<uint8_t> isT_;               // by ClassInfo::index: whether the class is a T
};

}  // namespace zv

/*
 * Stores class descriptions for lookup by name or C++ type. The name map owns them and the type
 * map holds plain pointers to the same objects.
 */
#include "engine/core/Registry.h"

#include <algorithm>

namespace zv {

const ClassInfo& Registry::insert(std::unique_ptr<ClassInfo> info) {
  ClassInfo* raw = info.get();
  // Indices start at 1: the first class added gets 1, the next 2.
  raw->index = ++classCount_;
  byType_[raw->type] = raw;
  byName_[raw->name] = std::move(info);
  return *raw;
}

const ClassInfo* Registry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second.get();
}

const ClassInfo* Registry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (auto& [n, _] : byName_) out.push_back(n);
  // The hash map has no set order; sorting makes the list repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

const ClassInfo& Registry::unregistered() {
  static const ClassInfo info{"(unregistered)", typeid(void), nullptr, {}, {}};
  return info;
}

}  // namespace zv

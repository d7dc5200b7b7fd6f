#pragma once
// The component registry: every component class, by name and by C++ type.
//
// A class declares itself once, fields in the order the class has them, then its operations; a
// numbered family is declared in a loop:
//   static void describe(ClassBuilder<Menu>& b) {
//     b.field("money", &Menu::money);
//     b.op("Parking", &Menu::Parking);
//     for (int n = 1; n <= keys::kParkLevelCount; ++n)
//       b.op("level" + std::to_string(n) + "ac", [n](Menu& m) { m.levelAc(n); });
//   }
// and is added with registry.add<Menu>("Menu"). Fields and operations of a base class are declared
// the same way (&Menu::field may name a base's member).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/ClassInfo.h"
#include "engine/core/FieldCodec.h"

namespace zv {

template <typename T>
class ClassBuilder {
 public:
  class FieldRef {
   public:
    explicit FieldRef(FieldInfo& f) : f_(f) {}
    FieldRef& min(double v) {
      f_.minValue = v;
      return *this;
    }
    FieldRef& max(double v) {
      f_.maxValue = v;
      return *this;
    }
    FieldRef& range(double lo, double hi) { return min(lo).max(hi); }

   private:
    FieldInfo& f_;
  };

  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <typename M, typename B>
  requires std::is_base_of_v<B, T> FieldRef field(std::string name, M B::*baseMember) {
    M T::*member = baseMember;
    return fieldAt(std::move(name), [member](T& c) -> M& { return c.*member; });
  }

  // A field reached through an accessor instead of a member pointer, so a numbered family kept in
  // one array is declared in a loop: b.fieldAt("drpoint" + std::to_string(n), [n](Menu& m) -> auto& {
  // return m.drpoint[n - 1]; }).
  template <typename Access>
  FieldRef fieldAt(std::string name, Access access) {
    using M = std::remove_reference_t<std::invoke_result_t<Access&, T&>>;
    FieldInfo& f = info_.fields.emplace_back();
    f.name = std::move(name);
    f.kind = codec::kindOf<M>();
    size_t index = info_.fields.size() - 1;
    ClassInfo* info = &info_;
    f.load = [access, info, index](Component& c, const nlohmann::json& j, RefResolver& r) {
      return codec::load(j, info->fields[index], c.object(), r, access(static_cast<T&>(c)));
    };
    // Reading goes through the same accessor; it does not change the component.
    f.get = [access](const Component& c) {
      return codec::toValue(access(const_cast<T&>(static_cast<const T&>(c))));
    };
    f.set = [access, info, index](Component& c, const Value& v) {
      return codec::set(v, info->fields[index], access(static_cast<T&>(c)));
    };
    if constexpr (codec::IsVector<M>::value) {
      f.element = [access](const Component& c, size_t i) {
        const auto& vec = access(const_cast<T&>(static_cast<const T&>(c)));
        if (i >= vec.size()) return Value::none();
        if constexpr (std::is_same_v<typename codec::IsVector<M>::Elem, Binding>)
          return Value::ofString(vec[i].op);
        else
          return codec::toValue(vec[i]);
      };
    }
    return FieldRef(f);
  }

  // A state the component keeps for itself ("isPlaying"): scripts read it; scene files and scripts
  // cannot write it, since a written copy would lie about the real state.
  template <typename G>
  void readOnly(std::string name, G getter) {
    using R = std::decay_t<std::invoke_result_t<G, const T&>>;
    FieldInfo& f = info_.fields.emplace_back();
    f.name = std::move(name);
    f.kind = codec::kindOf<R>();
    f.load = [](Component&, const nlohmann::json&, RefResolver&) { return std::string("is read-only"); };
    f.get = [getter](const Component& c) { return codec::toValue(getter(static_cast<const T&>(c))); };
    f.set = [n = f.name](Component&, const Value&) { return n + " is read-only"; };
  }

  // The check of a loaded component (ClassInfo::check).
  void check(std::function<std::string(const T&, std::string& field)> fn) {
    info_.check = [fn = std::move(fn)](const Component& c, std::string& field) {
      return fn(static_cast<const T&>(c), field);
    };
  }

  template <typename B>
  requires std::is_base_of_v<B, T>
  void op(std::string name, void (B::*fn)()) {
    info_.ops.push_back(OpInfo{std::move(name), [fn](Component& c) { (static_cast<T&>(c).*fn)(); }});
  }
  void op(std::string name, std::function<void(T&)> fn) {
    info_.ops.push_back(
        OpInfo{std::move(name), [fn = std::move(fn)](Component& c) { fn(static_cast<T&>(c)); }});
  }

 private:
  ClassInfo& info_;
};

class Registry {
 public:
  template <typename T>
  const ClassInfo& add(std::string name) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = typeid(T);
    info->make = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    // A step the class (or a base below Component) declares has that class's member type.
    using Step = void (Component::*)();
    info->fixedSteps = !std::is_same_v<decltype(&T::fixedUpdate), Step>;
    info->frameSteps = !std::is_same_v<decltype(&T::update), Step>;
    info->lateSteps = !std::is_same_v<decltype(&T::lateUpdate), Step>;
    ClassBuilder<T> b(*info);
    if constexpr (requires { T::describe(b); }) T::describe(b);
    return insert(std::move(info));
  }

  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* find(std::type_index type) const;
  template <typename T>
  const ClassInfo& of() const {
    return of(std::type_index(typeid(T)));
  }
  const ClassInfo& of(std::type_index type) const {
    const ClassInfo* info = find(type);
    return info ? *info : unregistered();
  }
  // Names of every class, sorted.
  std::vector<std::string> names() const;

 private:
  const ClassInfo& insert(std::unique_ptr<ClassInfo> info);
  static const ClassInfo& unregistered();
  std::unordered_map<std::string, std::unique_ptr<ClassInfo>> byName_;
  std::unordered_map<std::type_index, ClassInfo*> byType_;
  uint32_t classCount_ = 0;
};

}  // namespace zv

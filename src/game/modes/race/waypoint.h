#pragma once
// Route markers of the guide route: a marker is reached when a collider whose object carries the
// marker's own name ("waypoint" for `waypoint`, "waypoint2" for `waypoint2`; the player's car has one
// of each) enters it. It turns green and shows its hint; 1 s later it turns yellow, hides with its
// hint, shows the marker that follows and drops its behaviour. The next marker is hidden from the
// moment this one wakes. Both classes are one behaviour under two sets of field names.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class RouteMarker : public Component {
 public:
  static constexpr float kHandOver = 1;  // s from reaching the marker to showing the next one

  Ref<GameObject> point;      // this marker
  Ref<GameObject> nextpoint;  // the marker that follows
  Ref<GameObject> hint;       // "oke" / "oke2"
  float elapsed = 0;          // "say" / "say2": s since the marker was reached
  bool reached = false;       // "girdi" / "girdi2"
  std::string waypointmat;    // the shared material that colours the marker

  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(GameObject& other) override;

 protected:
  explicit RouteMarker(std::string_view reactsTo) : reactsTo_(reactsTo) {}
  template <typename T>
  static void describeMarker(ClassBuilder<T>& b, const char* hintName, const char* sayName,
                             const char* girdiName) {
    b.field("point", &RouteMarker::point);
    b.field("nextpoint", &RouteMarker::nextpoint);
    b.field(hintName, &RouteMarker::hint);
    b.field(sayName, &RouteMarker::elapsed);
    b.field(girdiName, &RouteMarker::reached);
    b.field("waypointmat", &RouteMarker::waypointmat);
  }

 private:
  void colour(Color c);
  std::string_view reactsTo_;
};

class waypoint : public RouteMarker {
 public:
  waypoint() : RouteMarker("waypoint") {}
  static void describe(ClassBuilder<waypoint>& b) { describeMarker(b, "oke", "say", "girdi"); }
};

class waypoint2 : public RouteMarker {
 public:
  waypoint2() : RouteMarker("waypoint2") {}
  static void describe(ClassBuilder<waypoint2>& b) { describeMarker(b, "oke2", "say2", "girdi2"); }
};

}  // namespace zv::game

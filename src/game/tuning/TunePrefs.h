#pragma once
// The tuning applier: rebuilds a car from its saved keys wherever the car stands for the player's —
// which wheel set, hood scoop, roof item and spoiler are shown, the travel and camber of its four
// wheels as the physics uses them, and its paint and body texture. It runs when the car first
// starts, and again through fakekapa when the garage throws a preview away.
//
// TunePrefs, TunePrefs2 and TunePrefs3 are this one class for cars 1, 2 and 3; they differ only in
// the keys they read. A value out of range leaves that part as it is.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/graphics/Graphics.h"
#include "game/tuning/BodyLook.h"
#include "game/tuning/PartModels.h"
#include "vehicle/CarController.h"

namespace zv::game {

class TunePrefs : public Component {
 public:
  TunePrefs() : TunePrefs(1) {}

  Ref<CarController> car;  // the tuned car; empty: the one on this object
  PartModels parts;        // wheelsorj, wheels1 … wheels10, kaputs, tavans, spoilers; empty: built
  Ref<MeshRenderer> body;  // the painted body; empty: the "Body" child

  int carNumber() const { return carNumber_; }

  void awake() override;
  void start() override;
  void fakekapa();
  const PartModels& models() {
    findParts();
    return parts;
  }

  template <typename T>
  static void describe(ClassBuilder<T>& b) {
    b.field("car", &TunePrefs::car);
    b.fieldAt(
        "wheelsorj", [](T & t) -> auto& { return t.parts.stock; });
    for (int n = 1; n <= kWheelSets; ++n)
      b.fieldAt(
          "wheels" + std::to_string(n), [n](T & t) -> auto& { return t.parts.sets[size_t(n - 1)]; });
    b.fieldAt(
        "kaputs", [](T & t) -> auto& { return t.parts.kaputs; });
    b.fieldAt(
        "tavans", [](T & t) -> auto& { return t.parts.tavans; });
    b.fieldAt(
        "spoilers", [](T & t) -> auto& { return t.parts.spoilers; });
    b.field("body", &TunePrefs::body);
    b.op("fakekapa", &TunePrefs::fakekapa);
    // What the body shows, for scripts: the colour as 0xRRGGBB and the texture's name.
    b.readOnly("bodycolor", [](const T& t) { return t.body ? bodyColourCode(t.body->mat().color) : -1; });
    b.readOnly("bodytexture", [](const T& t) { return t.body ? t.body->mat().texture : std::string(); });
  }

 protected:
  explicit TunePrefs(int carNumber) : carNumber_(carNumber) {}

 private:
  void findParts();
  int carNumber_;
  bool found_ = false;
  bool ownColourKept_ = false;
  Color ownColour_;
};

class TunePrefs2 : public TunePrefs {
 public:
  TunePrefs2() : TunePrefs(2) {}
};

class TunePrefs3 : public TunePrefs {
 public:
  TunePrefs3() : TunePrefs(3) {}
};

}  // namespace zv::game

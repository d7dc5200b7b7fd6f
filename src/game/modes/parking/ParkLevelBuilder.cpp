#include "game/modes/parking/ParkLevelBuilder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "game/modes/parking/ParkManager.h"
#include "game/modes/parking/ParkProps.h"
#include "game/modes/parking/ParkRewards.h"
#include "game/modes/parking/ParkStage.h"
#include "game/modes/parking/SlotFit.h"
#include "game/modes/parking/parkpoint.h"
#include "game/modes/parking/prklevelsec.h"
#include "game/progress/Keys.h"
#include "game/tuning/CarSelect.h"
#include "vehicle/CarController.h"
#include "vehicle/WheelCollider.h"

namespace zv::game {

namespace {

constexpr float kTriggerSize = 0.5f;    // m, edge of a corner trigger on the ground
constexpr float kTriggerHeight = 1.4f;  // m, from the ground up through the car's body
constexpr float kGateWidth = 5.0f;      // m between the gate posts

// The lines of a kind of slot (m), and how far at most the car's centre may stray from the slot's
// centre, sideways and lengthways, and still count as parked; never further than keeps the car inside
// the lines.
struct SlotShape {
  float width, length;
  float maxSlackX, maxSlackZ;
};

SlotShape shapeOf(SlotKind kind) {
  switch (kind) {
    case SlotKind::BayFront:
    case SlotKind::BayRear:
      return {2.8f, 5.6f, 0.4f, 0.7f};
    case SlotKind::Parallel:
      return {2.5f, 6.6f, 0.3f, 1.0f};
    case SlotKind::GarageFront:
    case SlotKind::GarageRear:
      return {3.0f, 5.8f, 0.45f, 0.7f};
  }
  return {2.8f, 5.6f, 0.4f, 0.7f};
}

constexpr SlotShape kStageShape{3.0f, 6.0f, 0.5f, 0.8f};

// Two triggers on opposite corners, just inside where the car's sides and ends must reach: the car
// overlaps the front-left one only if its centre is no further right or back than the slack, and the
// rear-right one only if it is no further left or ahead; both at once put it inside the lines. The
// marker keeps the slack for the hint (`inward`: which end is closed, SlotFit.h).
void cornerTriggers(World& world, Made& made, GameObject& mark, const SlotShape& shape, const CarShape& car,
                    const char* first, const char* second, int inward) {
  const float slackX = std::clamp(shape.width * 0.5f - car.halfWidth, 0.05f, shape.maxSlackX);
  const float slackZ = std::clamp(shape.length * 0.5f - car.halfLength, 0.05f, shape.maxSlackZ);
  auto* fit = mark.addComponent<SlotFit>();
  fit->slackX = slackX;
  fit->slackZ = slackZ;
  fit->inward = inward;
  const float a = car.halfWidth - slackX, b = car.halfLength - slackZ;
  const float h = kTriggerSize * 0.5f;
  const Vec3 size{kTriggerSize, kTriggerHeight, kTriggerSize};
  makeTrigger(world, made, mark, first, {-a - h, kTriggerHeight * 0.5f, b + h}, size);
  makeTrigger(world, made, mark, second, {a + h, kTriggerHeight * 0.5f, -b - h}, size);
}

void slotLines(World& world, Made& made, GameObject& mark, SlotKind kind, const SlotShape& s,
               const std::string& material) {
  const float w = s.width * 0.5f, l = s.length * 0.5f;
  makeLine(world, made, mark, {-w, 0, 0}, s.length, true, material);
  makeLine(world, made, mark, {w, 0, 0}, s.length, true, material);
  const bool reversedInto = kind == SlotKind::BayRear || kind == SlotKind::GarageRear;
  const bool front = !reversedInto, rear = reversedInto || kind == SlotKind::Parallel;
  if (front) makeLine(world, made, mark, {0, 0, l}, s.width, false, material);
  if (rear) makeLine(world, made, mark, {0, 0, -l}, s.width, false, material);
}

int closedEnd(SlotKind kind) {
  switch (kind) {
    case SlotKind::BayFront:
    case SlotKind::GarageFront:
      return 1;
    case SlotKind::BayRear:
    case SlotKind::GarageRear:
      return -1;
    case SlotKind::Parallel:
      return 0;
  }
  return 0;
}

Vec3 propPosition(const PropRow& row, const ParkPose& frame) {
  return frame.toWorld(row.x, row.z);
}

}  // namespace

void ParkLevelBuilder::awake() {
  // The markings' look, before any renderer names them: the colour changes with the parking state.
  for (const char* name : {kSlotMaterial, kStageMaterial[0], kStageMaterial[1]}) {
    Material& m = *engine().materials().get(name);
    m = Material{};
    m.emission = 0.35f;
  }
  car_ = playedCar();
  auto* setup = object().getComponent<prklevelsec>();
  const int playing = engine().store().readInt(keys::kPrklevels);
  if (levelLabel && playing >= 1 && playing <= keys::kParkLevelCount)
    levelLabel->text = "LEVEL " + std::to_string(playing);
  const auto& table = parkLevels();
  if (levelTip && playing >= 1 && playing <= keys::kParkLevelCount && closedEnd(table[playing - 1].slot) < 0)
    levelTip->text = kReverseTip;
  for (size_t i = 0; i < table.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    Built level = buildLevel(number, table[i]);
    // As laid out, the scene shows level 1; the level setup shows the one being played.
    level.root->setActive(number == 1);
    world().adopt(level.root, &object());
    if (setup) setup->levels.push_back(level.root);
    if (number == playing) joinStages(level);
  }
  made_.clear();
}

ParkLevelBuilder::Built ParkLevelBuilder::buildLevel(int number, const ParkLevel& level) {
  Built out;
  World& w = world();
  auto root = w.makeDetached("Level" + std::to_string(number));
  made_.push_back(root);
  out.root = root;
  makeObject(w, made_, "Start", root.get(), level.start.position(), level.start.yaw);

  const ParkRoute route = traceRoute(level.route, level.start, kParkCar);
  if (!route.error.empty()) {
    engine().log().write("error", "parking level " + std::to_string(number) + ": " + route.error);
    return out;
  }
  GameObject& props = makeObject(w, made_, "Props", root.get(), {});
  int variant = number;
  for (const Vec3& c : route.cones) makeProp(w, made_, props, PropKind::Cone, c, 0, 0, 0);

  // Frames the props are measured from: the world, the start, the slot, the stages, the first gate.
  ParkPose frames[6] = {{}, level.start, {}, {}, {}, {}};
  int stages = 0, gates = 0;
  for (size_t k = 0; k < route.marks.size(); ++k) {
    const RouteMark& mark = route.marks[k];
    GameObject& step = makeObject(w, made_, "Step" + std::to_string(k + 1), root.get(), {});
    step.setActive(k == 0);
    out.steps.push_back(&step);
    switch (mark.kind) {
      case RouteMarkKind::Stage: {
        const int n = stages++;
        if (n > 1) break;  // two stages at most: Point1 and Point2
        frames[static_cast<int>(PropFrame::Stage1) + n] = mark.pose;
        GameObject& m =
            makeObject(w, made_, "Stage" + std::to_string(n + 1), &step, mark.pose.position(), mark.pose.yaw);
        slotLines(w, made_, m, SlotKind::Parallel, kStageShape, kStageMaterial[n]);
        cornerTriggers(w, made_, m, kStageShape, car_, n == 0 ? "pon1" : "pone1", n == 0 ? "pon2" : "pone2",
                       0);
        out.stageMarks.push_back(&m);
        break;
      }
      case RouteMarkKind::Gate: {
        if (gates++ == 0) frames[static_cast<int>(PropFrame::Gate)] = mark.pose;
        GameObject& gate =
            makeTrigger(w, made_, step, "Gate", mark.pose.position(1.2f), {kGateWidth - 0.6f, 2.4f, 0.6f});
        gate.setLocalRotation(Quat::yaw(mark.pose.yaw));
        for (float side : {-1.0f, 1.0f}) {
          GameObject& post = makeObject(w, made_, "Post", &gate, {side * kGateWidth * 0.5f, 0, 0});
          auto* r = post.addComponent<MeshRenderer>();
          r->mesh = "box";
          r->size = {0.25f, 2.4f, 0.25f};
          r->color = Color::rgb8(30, 140, 220);
        }
        GameObject& banner = makeObject(w, made_, "Banner", &gate, {0, 1.25f, 0});
        auto* r = banner.addComponent<MeshRenderer>();
        r->mesh = "box";
        r->size = {kGateWidth + 0.25f, 0.35f, 0.08f};
        r->color = Color::rgb8(30, 140, 220);
        r->emission = 0.3f;
        gate.addComponent<parkpoint>();
        break;
      }
      case RouteMarkKind::Slot: {
        frames[static_cast<int>(PropFrame::Slot)] = mark.pose;
        GameObject& slot = makeObject(w, made_, "Slot", &step, mark.pose.position(), mark.pose.yaw);
        const SlotShape shape = shapeOf(level.slot);
        slotLines(w, made_, slot, level.slot, shape, kSlotMaterial);
        cornerTriggers(w, made_, slot, shape, car_, "col1", "col2", closedEnd(level.slot));
        if (level.slot == SlotKind::GarageFront || level.slot == SlotKind::GarageRear) {
          // Walls on both sides and across the closed end.
          const float end = level.slot == SlotKind::GarageFront ? 1.0f : -1.0f;
          const float x = shape.width * 0.5f + 0.3f, z = shape.length * 0.5f + 0.3f;
          makeProp(w, made_, slot, PropKind::Wall, {-x, 0, 0.2f * end}, 90, shape.length + 0.6f, 0);
          makeProp(w, made_, slot, PropKind::Wall, {x, 0, 0.2f * end}, 90, shape.length + 0.6f, 0);
          makeProp(w, made_, slot, PropKind::Wall, {0, 0, z * end}, 0, shape.width + 0.9f, 0);
        }
        break;
      }
    }
  }
  // A step's props show with the step; world props show from the start.
  auto stepOf = [&](PropFrame f) -> GameObject* {
    RouteMarkKind want = f == PropFrame::Slot   ? RouteMarkKind::Slot
                         : f == PropFrame::Gate ? RouteMarkKind::Gate
                                                : RouteMarkKind::Stage;
    int skip = f == PropFrame::Stage2 ? 1 : 0;
    for (size_t k = 0; k < route.marks.size(); ++k)
      if (route.marks[k].kind == want && skip-- == 0) return out.steps[k];
    return nullptr;
  };
  for (const PropRow& row : level.props) {
    const bool always = row.frame == PropFrame::World || row.frame == PropFrame::Start;
    GameObject* parent = always ? &props : stepOf(row.frame);
    if (!parent) continue;
    const ParkPose& frame = frames[static_cast<int>(row.frame)];
    makeProp(w, made_, *parent, row.kind, propPosition(row, frame), frame.yaw + row.yaw, row.length,
             variant++);
  }
  // Each stage reveals the step after it; each gate the step after it.
  for (size_t k = 0; k + 1 < route.marks.size(); ++k)
    if (route.marks[k].kind == RouteMarkKind::Gate)
      if (auto* gate = out.steps[k]->child("Gate")->getComponent<parkpoint>())
        gate->nextpoint.push_back(out.steps[k + 1]->shared_from_this());
  return out;
}

namespace {

void collectCars(GameObject& o, std::vector<GameObject*>& out) {
  if (o.getComponent<ParkManager>()) out.push_back(&o);
  for (GameObject* c : o.children()) collectCars(*c, out);
}

}  // namespace

CarShape ParkLevelBuilder::playedCar() const {
  CarShape shape = kParkCar;
  if (!Cars) return shape;
  // The car the selector will show, or the first one shown as the scene is laid out.
  GameObject* holder = nullptr;
  const int selected = engine().store().readInt(keys::kBcars);
  if (auto* select = Cars->getComponent<CarSelect>())
    if (selected >= 1 && static_cast<size_t>(selected) <= select->cars.size())
      holder = select->cars[static_cast<size_t>(selected - 1)].get();
  std::vector<GameObject*> cars;
  collectCars(holder ? *holder : *Cars, cars);
  if (cars.empty()) return shape;
  GameObject* car = cars.front();
  for (GameObject* c : cars)
    if (c->activeInHierarchy()) {
      car = c;
      break;
    }
  // The widest box is the body; the rear wheels' place is the rear axle.
  float bestWidth = 0;
  for (auto& c : car->components())
    if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && !box->isTrigger && box->size.x > bestWidth) {
      bestWidth = box->size.x;
      shape.halfWidth = box->size.x * 0.5f;
      shape.halfLength = box->size.z * 0.5f;
    }
  if (auto* controller = car->getComponent<CarController>())
    if (controller->rearLeftWheel) shape.rearAxle = -controller->rearLeftWheel->object().localPosition().z;
  return shape;
}

void ParkLevelBuilder::joinStages(const Built& level) {
  if (!Cars || level.stageMarks.empty()) return;
  // The stage that follows each marker: the step after the marker's own.
  auto nextStep = [&](GameObject* mark) -> GameObject* {
    for (size_t k = 0; k + 1 < level.steps.size(); ++k)
      if (mark->parent() == level.steps[k]) return level.steps[k + 1];
    return nullptr;
  };
  std::vector<GameObject*> cars;
  collectCars(*Cars, cars);
  for (GameObject* car : cars) {
    for (size_t n = 0; n < level.stageMarks.size(); ++n) {
      ParkStage* stage = n == 0 ? static_cast<ParkStage*>(car->addComponent<Point1>())
                                : static_cast<ParkStage*>(car->addComponent<Point2>());
      stage->finishcol = kStageMaterial[n];
      stage->ready = ready;
      stage->wait = wait;
      stage->oke = oke;
      stage->point = level.stageMarks[n]->shared_from_this();
      if (GameObject* next = nextStep(level.stageMarks[n])) stage->nextpoint = next->shared_from_this();
    }
  }
}

void ParkLevelBuilder::describe(ClassBuilder<ParkLevelBuilder>& b) {
  b.field("Cars", &ParkLevelBuilder::Cars);
  b.field("ready", &ParkLevelBuilder::ready);
  b.field("wait", &ParkLevelBuilder::wait);
  b.field("oke", &ParkLevelBuilder::oke);
  b.field("levelLabel", &ParkLevelBuilder::levelLabel);
  b.field("levelTip", &ParkLevelBuilder::levelTip);
}

}  // namespace zv::game

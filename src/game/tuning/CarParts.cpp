#include "game/tuning/CarParts.h"

#include <cctype>
#include <string>

#include "engine/core/World.h"
#include "engine/graphics/Graphics.h"
#include "vehicle/WheelCollider.h"

namespace zv::game {

namespace {

constexpr const char* kWheelNames[4] = {"FL", "FR", "RL", "RR"};

GameObject& addPiece(World& world, GameObject& parent, const std::string& name, const char* mesh, Vec3 pos,
                     Vec3 size, Vec3 rotation, Color color) {
  auto o = world.makeDetached(name);
  o->setLocalPosition(pos);
  o->setLocalRotation(Quat::euler(rotation));
  auto* r = o->addComponent<MeshRenderer>();
  r->mesh = mesh;
  r->size = size;
  r->color = color;
  world.adopt(o, &parent);
  return *o;
}

Ref<GameObject> refTo(GameObject& o) {
  return Ref<GameObject>(o.shared_from_this());
}

// A hidden holder for one part, so showing the part shows all its pieces.
GameObject& addHolder(World& world, GameObject& parent, const std::string& name, Vec3 pos, bool shown) {
  auto o = world.makeDetached(name);
  o->setLocalPosition(pos);
  o->setActive(shown);
  world.adopt(o, &parent);
  return *o;
}

GameObject& addPart(World& world, GameObject& parent, const std::string& name, Vec3 anchor,
                    const std::vector<PartPiece>& pieces, bool shown = false) {
  GameObject& holder = addHolder(world, parent, name, anchor, shown);
  int i = 0;
  for (const PartPiece& p : pieces)
    addPiece(world, holder, "Piece" + std::to_string(++i), p.mesh, p.position, p.size, p.rotation, p.color);
  return holder;
}

// A wheel set's model at one wheel: the tyre, the rim face on the outer side and its spokes.
GameObject& addWheelSet(World& world, GameObject& hub, int n, float stockDiameter, bool left) {
  const WheelDesign& d = PartDesigns::wheel(n);
  GameObject& holder = addHolder(world, hub, "WheelSet" + std::to_string(n), {}, false);
  float dia = stockDiameter * d.diameter;
  float out = left ? -1.0f : 1.0f;  // the outer side of the wheel along the axle
  addPiece(world, holder, "Tyre", "wheel", {}, {d.width, dia, dia}, {}, d.tyreColor);
  float rimDia = dia * d.rim;
  float face = out * d.width * 0.42f;
  // The rim's disc (a cylinder turned onto the axle), its lip and its hub cap.
  // The lip sits just behind the disc, so only its ring shows round it; spokes stand in front.
  addPiece(world, holder, "Lip", "cylinder", {face * 0.8f, 0, 0}, {rimDia * 1.1f, 0.02f, rimDia * 1.1f},
           {0, 0, 90}, d.lipColor);
  addPiece(world, holder, "Rim", "cylinder", {face * 0.9f, 0, 0}, {rimDia, 0.02f, rimDia}, {0, 0, 90},
           d.spokes == 0 ? d.rimColor : Color{0.08f, 0.08f, 0.09f, 1});
  addPiece(world, holder, "Cap", "cylinder", {face + out * 0.025f, 0, 0},
           {rimDia * 0.22f, 0.04f, rimDia * 0.22f}, {0, 0, 90}, d.rimColor);
  for (int s = 0; s < d.spokes; ++s) {
    float angle = 360.0f * static_cast<float>(s) / static_cast<float>(d.spokes);
    Vec3 dir = Quat::euler({angle, 0, 0}).rotate({0, 1, 0});
    float len = rimDia * 0.46f;
    addPiece(world, holder, "Spoke" + std::to_string(s + 1), "box",
             Vec3{face + out * 0.01f, 0, 0} + dir * (len * 0.5f),
             {0.03f, len, d.spokeWidth * stockDiameter / 0.64f}, {angle, 0, 0}, d.rimColor);
  }
  return holder;
}

// The top of a child's box: its position plus half its height.
Vec3 topOf(const GameObject* child, Vec3 fallback) {
  if (!child) return fallback;
  const auto* r = child->getComponent<MeshRenderer>();
  float half = r ? r->size.y * 0.5f : 0;
  return child->localPosition() + Vec3{0, half, 0};
}

// "Spoiler", "SpoilerPostL", …: the car's own pieces, not the numbered models built here.
bool isOwnSpoilerPiece(const std::string& name) {
  return name.rfind("Spoiler", 0) == 0 &&
         !(name.size() > 7 && std::isdigit(static_cast<unsigned char>(name[7])));
}

// A car that comes with a wing of its own keeps it as its stock spoiler, gathered under one holder
// so it hides as a whole; the others get a small boot lip.
GameObject& stockSpoilerOf(World& w, GameObject& car, Vec3 boot) {
  if (!car.child("Spoiler")) return addPart(w, car, "StockSpoiler", boot, PartDesigns::stockSpoiler(), true);
  GameObject& holder = addHolder(w, car, "StockSpoiler", {}, true);
  std::vector<GameObject*> pieces;
  for (GameObject* c : car.children())
    if (isOwnSpoilerPiece(c->name())) pieces.push_back(c);
  for (GameObject* c : pieces) c->setParent(&holder, true);
  return holder;
}

}  // namespace

CarParts* CarParts::on(GameObject& car) {
  if (auto* p = car.getComponent<CarParts>()) return p;
  return car.addComponent<CarParts>();
}

const PartModels& CarParts::models() {
  if (!built_) build();
  return models_;
}

void CarParts::build() {
  built_ = true;
  GameObject& car = object();
  World& w = world();
  for (size_t pos = 0; pos < 4; ++pos) {
    GameObject* wheelObj = car.child(kWheelNames[pos]);
    auto* wc = wheelObj ? wheelObj->getComponent<WheelCollider>() : nullptr;
    GameObject* stock = wc ? wc->visual.get() : nullptr;
    if (!wc || !stock) {
      models_.stock.emplace_back();
      for (auto& set : models_.sets) set.emplace_back();
      continue;
    }
    // The hub takes the stock model's place under the suspension; the models hang from it.
    auto hub = w.makeDetached("Hub");
    w.adopt(hub, wheelObj);
    hub->setPosition(stock->position());
    hub->setRotation(stock->rotation());
    wc->visual = hub;
    stock->setParent(hub.get(), false);
    stock->setLocalPosition({});
    stock->setLocalRotation({});
    models_.stock.push_back(refTo(*stock));
    float diameter = 2 * wc->radius;
    bool left = wheelObj->localPosition().x < 0;
    for (int n = 1; n <= kWheelSets; ++n)
      models_.sets[static_cast<size_t>(n - 1)].push_back(refTo(addWheelSet(w, *hub, n, diameter, left)));
  }
  // Bonnet, roof and boot anchors from the car's own body.
  const GameObject* body = car.child("Body");
  const auto* bodyLook = body ? body->getComponent<MeshRenderer>() : nullptr;
  float length = bodyLook ? bodyLook->size.z : 4.0f;
  Vec3 top = topOf(body, {0, 1.0f, 0});
  Vec3 bonnet = top + Vec3{0, 0, length * 0.26f};
  Vec3 boot = top + Vec3{0, 0, -length * 0.43f};
  Vec3 roof = topOf(car.child("Roof"), top + Vec3{0, 0.5f, -0.3f});
  for (int n = 1; n <= kHoodScoops; ++n)
    models_.kaputs.push_back(
        refTo(addPart(w, car, "HoodScoop" + std::to_string(n), bonnet, PartDesigns::hoodScoop(n))));
  for (int n = 1; n <= kRoofItems; ++n)
    models_.tavans.push_back(
        refTo(addPart(w, car, "RoofItem" + std::to_string(n), roof, PartDesigns::roofItem(n))));
  for (int n = 1; n <= kSpoilers; ++n)
    models_.spoilers.push_back(
        refTo(addPart(w, car, "Spoiler" + std::to_string(n), boot, PartDesigns::spoiler(n))));
  if (!stockSpoiler) stockSpoiler = refTo(stockSpoilerOf(w, car, boot));
}

}  // namespace zv::game

/*
 * Builds one coin object per listed place on waking, then works out the counter and the map marks
 * from those objects on every update. No pick-up is reported here: a coin counts as taken once its
 * model's renderer is disabled or its object is gone, so the link to the `coin` behaviour is the
 * model they both refer to. The list is filled in awake and keeps its entries after the objects
 * go.
 */
#include "game/modes/free/CoinField.h"

#include <string>

#include "engine/core/World.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "game/modes/city/CityPieces.h"
#include "game/modes/city/CoinPlaces.h"
#include "game/modes/free/CoinSpin.h"
#include "game/modes/free/coin.h"

namespace zv::game {

namespace {
constexpr float kTrigger = 2.6f;  // m, edge of a coin's trigger, standing on the ground
constexpr float kRadius = 0.75f;  // m, the coin's face
}  // namespace

void CoinField::awake() {
  city::Made made;
  city::Pieces p{world(), made};
  const auto& places = coinPlaces();
  for (size_t i = 0; i < places.size(); ++i) {
    const std::string name = "Coin" + std::to_string(i + 1);
    auto root = world().makeDetached(name);
    made.push_back(root);
    root->setLocalPosition(places[i]);
    auto* trigger = static_cast<BoxCollider*>(root->addComponent("BoxCollider"));
    trigger->isTrigger = true;
    trigger->size = {kTrigger, kTrigger, kTrigger};
    // Raised by half the edge, so the box spans 0 to 2.6 m above the coin's place, with the model
    // at 1.3 m in its middle.
    trigger->center = {0, kTrigger * 0.5f, 0};
    GameObject& model = p.object("Model", root.get(), {0, 1.3f, 0});
    auto* r = model.addComponent<MeshRenderer>();
    r->mesh = "cylinder";
    r->size = {2 * kRadius, 0.16f, 2 * kRadius};
    r->color = Color::rgb8(255, 200, 30);
    r->emission = 0.45f;
    model.addComponent<CoinSpin>();
    auto* c = root->addComponent<coin>();
    c->coins = Ref<GameObject>(model.shared_from_this());
    // With no `messages` object no label is made and coincanvas stays empty.
    if (messages) {
      // Each coin has a message of its own, so one that is still showing is not cut short by another.
      auto message = world().makeDetached(name + "Message");
      message->setActive(false);
      auto* text = message->addComponent<Text>();
      text->text = "+500";
      text->fontSize = 90;
      text->color = Color::rgb8(255, 214, 0);
      c->coincanvas = Ref<GameObject>(message);
      world().adopt(message, messages.get());
    }
    GameObject& mark = p.object("MapMark", root.get(), {0, kMarkHeight, 0});
    auto* m = mark.addComponent<MeshRenderer>();
    m->mesh = "cylinder";
    m->size = {kMarkSize, 0.3f, kMarkSize};
    m->color = Color::rgb8(255, 214, 0);
    m->emission = 1;
    m->castShadows = false;
    mark.setActive(false);
    coins_.push_back({Ref<GameObject>(root), Ref<GameObject>(model.shared_from_this()),
                      Ref<GameObject>(mark.shared_from_this())});
    // The coin joins the scene last, when its trigger, model and references are all set.
    world().adopt(root, &object());
  }
  // Sets the counter and marks now instead of at the first regular update.
  update();
}

std::string CoinField::counterText(int taken, int total) {
  return "COINS " + std::to_string(taken) + " / " + std::to_string(total);
}

bool CoinField::there(const Placed& c) {
  // A coin picked up stops drawing its model at once and is gone 2 s later.
  const MeshRenderer* r = c.root && c.model ? c.model->getComponent<MeshRenderer>() : nullptr;
  // A null renderer covers a root or model that is gone, so a coin still counts as taken after its
  // object is removed.
  return r && r->enabled();
}

int CoinField::left() const {
  int n = 0;
  for (const Placed& c : coins_) n += there(c) ? 1 : 0;
  return n;
}

void CoinField::update() {
  const bool map = mapView && mapView->activeInHierarchy();
  for (const Placed& c : coins_)
    if (c.mark) c.mark->setActive(map && there(c));
  // Entries are never erased, so the total holds: with 36 places and 33 coins left, the label
  // reads COINS 3 / 36.
  const int total = static_cast<int>(coins_.size());
  if (counter) counter->text = counterText(total - left(), total);
}

void CoinField::describe(ClassBuilder<CoinField>& b) {
  b.field("messages", &CoinField::messages);
  b.field("counter", &CoinField::counter);
  b.field("mapView", &CoinField::mapView);
  b.readOnly("left", [](const CoinField& f) { return f.left(); });
}

}  // namespace zv::game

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
    world().adopt(root, &object());
  }
}

}  // namespace zv::game

// Menu: fitting parts to the selected showroom car and taking them off. Fitting is free and writes
// the selected car's own key at once; the other two cars and their keys are left alone. It does
// not look at the bought-flag: only bought items have usable buttons.
#include "engine/core/Engine.h"
#include "game/garage/ShopCatalogue.h"
#include "game/menu/Menu.h"

namespace zv::game {

void Menu::fit(const ShopFamily& family, int item) {
  if (matkap) matkap->play();
  int n = selectedCar();
  if (n == 0 || family.partKey.empty()) return;
  engine().store().writeInt(keys::perCar(family.partKey, n), item);
  showPart(family, n, item);
}

void Menu::showPart(const ShopFamily& family, int carNumber, int item) {
  PartModels& parts = partsOf(carNumber);
  switch (family.kind) {
    case ShopKind::Wheels:
      parts.showWheels(item);
      break;
    case ShopKind::Spoilers:
      PartModels::showOne(parts.spoilers, item);
      break;
    case ShopKind::HoodScoops:
      PartModels::showOne(parts.kaputs, item);
      break;
    case ShopKind::RoofItems:
      PartModels::showOne(parts.tavans, item);
      break;
    case ShopKind::Cars:
      break;
  }
}

void Menu::describeFitting(ClassBuilder<Menu>& b) {
  for (const ShopFamily& family : kShop) {
    if (family.kind == ShopKind::Cars) continue;  // cars are selected, not fitted (cars1 … cars3)
    const ShopFamily* f = &family;
    for (int item = f->first; item < f->first + f->count; ++item)
      b.op(f->opName(f->fitPrefix, item), [f, item](Menu& m) { m.fit(*f, item); });
    b.op(std::string(f->removeOp), [f](Menu& m) { m.fit(*f, 0); });
  }
}

}  // namespace zv::game

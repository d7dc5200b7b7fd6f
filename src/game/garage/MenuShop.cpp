// Menu: the parts shop. A lock press names the pending item and its price; with money enough the
// item is previewed on the selected car under the buy panel, otherwise the not-enough-money panel
// shows for a second. The confirmation pays, records, fits and unlocks; cancel and the ways back
// put the car back as its keys say.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/garage/ShopCatalogue.h"
#include "game/menu/Menu.h"

namespace zv::game {

namespace {

const ShopFamily* familyOfCategory(int category) {
  for (const ShopFamily& f : kShop)
    if (f.category == category) return &f;
  return nullptr;
}

}  // namespace

std::vector<Ref<Button>>& Menu::shopButtons(ShopKind kind) {
  switch (kind) {
    case ShopKind::Wheels:
      return Wheelbt;
    case ShopKind::Spoilers:
      return spbtn;
    case ShopKind::Cars:
      return carsbtn;
    case ShopKind::HoodScoops:
      return kustbtn;
    case ShopKind::RoofItems:
      break;
  }
  return tustbtn;
}

std::vector<Ref<GameObject>>& Menu::shopLocks(ShopKind kind) {
  switch (kind) {
    case ShopKind::Wheels:
      return Lock_wheelbt;
    case ShopKind::Spoilers:
      return Lock_spbtn;
    case ShopKind::Cars:
      return Lock_carsbtn;
    case ShopKind::HoodScoops:
      return Lock_kustbtn;
    case ShopKind::RoofItems:
      break;
  }
  return Lock_tustbtn;
}

void Menu::lockPress(const ShopFamily& family, int item) {
  engine().store().writeInt(family.pendingKey, item);
  price = family.price(item);
  // The copy is refreshed every physics step, and a frame may hold none: refresh it here too, so a
  // balance that has just changed counts at once. A balance equal to the price is enough.
  moneys = engine().store().readInt(keys::kParas);
  if (moneys < price) {
    parayoksa();
    return;
  }
  setShown(buycanvas, true);
  preview(family, item);
}

void Menu::preview(const ShopFamily& family, int item) {
  if (family.kind == ShopKind::Cars) {
    for (int i = 1; i <= 3; ++i)
      if (GameObject* obj = carObject(i)) obj->setActive(i == item);
    return;
  }
  int n = selectedCar();
  if (n == 0) return;
  showPart(family, n, item);
}

void Menu::parayoksa() {
  // A second short press while the panel shows does not restart its second.
  if (notbuycanvas && notbuycanvas->activeInHierarchy()) return;
  setShown(notbuycanvas, true);
  setShown(buycanvas, false);
  startRoutine(notbuykapasa());
}

Routine Menu::notbuykapasa() {
  co_await wait(1.0);
  setShown(notbuycanvas, false);
}

void Menu::wheelonay() {
  if (reklamkontrol* ads = reklamcode.get()) ads->interstitialAd();
  showSelectedCar();
  ProgressStore& store = engine().store();
  const ShopFamily* family = familyOfCategory(store.readInt(keys::kModifieds));
  if (!family) return;
  engine().log().write(family->confirmLog);
  int item = store.readInt(family->pendingKey);
  if (item < family->first || item >= family->first + family->count) return;
  // The balance may have fallen since the lock press (a purchase elsewhere, a second lock): pay
  // only what the store still covers, never going below zero.
  if (store.readInt(keys::kParas) < price) {
    parayoksa();
    return;
  }
  store.writeInt(family->flagKey(item), 1);
  if (family->kind == ShopKind::Cars) {
    store.writeInt(keys::kBcars, item);
    selectCar(item);
  } else {
    fit(*family, item);
  }
  setShown(buycanvas, false);
  auto i = static_cast<size_t>(family->buttonIndex(item));
  if (i < shopButtons(family->kind).size())
    if (Button* b = shopButtons(family->kind)[i].get()) b->usable = true;
  if (i < shopLocks(family->kind).size()) setShown(shopLocks(family->kind)[i], false);
  store.writeInt(keys::kParas, store.readInt(keys::kParas) - price);
  moneys = store.readInt(keys::kParas);
}

void Menu::wheelonaykapa() {
  setShown(buycanvas, false);
  reapplyAll();
  showSelectedCar();
}

void Menu::describeShop(ClassBuilder<Menu>& b) {
  for (const ShopFamily& family : kShop) {
    const ShopFamily* f = &family;
    for (int item = f->first; item < f->first + f->count; ++item) {
      b.op(f->opName(f->lockPrefix, item, f->lockSuffix), [f, item](Menu& m) { m.lockPress(*f, item); });
      b.op(f->opName(f->previewPrefix, item, f->previewSuffix), [f, item](Menu& m) { m.preview(*f, item); });
    }
  }
  b.op("parayoksa", &Menu::parayoksa);
  b.op("wheelonay", &Menu::wheelonay);
  b.op("wheelonaykapa", &Menu::wheelonaykapa);
}

}  // namespace zv::game

// Menu: start-up, the per-frame and per-physics-step refresh, and the shop locks.
#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "game/garage/ShopCatalogue.h"
#include "game/menu/Menu.h"
#include "vehicle/VehicleSettings.h"

namespace zv::game {

namespace {

// Writes a number into a label; unchanged labels cost no allocation (this runs every physics step).
void showNumber(Text* label, int value) {
  if (!label) return;
  char buf[16];
  // The longest int, "-2147483648", takes 11 characters, so 16 always suffice and ec needs no
  // check. to_chars writes no terminator; the end pointer alone bounds the digits.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  std::string_view digits(buf, static_cast<size_t>(end - buf));
  if (label->text != digits) label->text.assign(digits);
}

// Null both for an index past the list and for an empty reference, so a scene may wire fewer
// buttons or locks than the catalogue has items.
template <typename T>
T* at(const std::vector<Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

void Menu::awake() {
  carset = engine().system<VehicleSettings>();
  awakeGarage();
}

void Menu::start() {
  setBlur(false);
  // With no ad controller in the scene, reklamcode keeps whatever value it already had.
  if (auto* r = world().findObjectOfType<reklamkontrol>()) reklamcode = r->object().getRef<reklamkontrol>();
  // This also writes "Score: 0" on levels without a score; the loop at the end of start() blanks
  // those, so it has to run after this call.
  setDriftScoreLabels();
  setShown(carsa, false);
  setShown(money, true);
  setShown(menu, true);
  for (auto* panel : {&park, &drift, &modified, &wheel, &buycanvas, &notbuycanvas}) setShown(*panel, false);
  for (auto* panel : {&tavanust, &kaputust, &wheeldistance, &camber, &plakayz, &spoilerpanel, &carpanitcar1,
                      &carpanitcar2, &carpanitcar3})
    setShown(*panel, false);
  // A fresh install selects car 1.
  ProgressStore& store = engine().store();
  if (store.readInt(keys::kBcars) == 0) store.writeInt(keys::kBcars, 1);
  setupLocks();
  // A level finished with a score of 0 shows no label, the same as one never finished.
  for (int n = 1; n <= keys::kDriftLevelCount; ++n)
    if (store.readInt(keys::driftScore(n)) == 0 && drpoint[n - 1]) drpoint[n - 1]->text.clear();
}

void Menu::setDriftScoreLabels() {
  for (int n = 1; n <= keys::kDriftLevelCount; ++n)
    if (Text* label = drpoint[n - 1].get())
      label->text = "Score: " + std::to_string(engine().store().readInt(keys::driftScore(n)));
}

// Sets each shop button and its lock to opposite states from the item's bought flag. The flags are
// read at the call, not followed afterwards.
void Menu::setupLocks() {
  const ProgressStore& store = engine().store();
  for (const ShopFamily& family : kShop) {
    // Item numbers start at the family's own first: with first 1 and count 3 the loop visits 1, 2
    // and 3. buttonIndex() turns the item number into the place in the button and lock lists.
    for (int item = family.first; item < family.first + family.count; ++item) {
      bool bought = keys::flagSet(store, family.flagKey(item));
      auto i = static_cast<size_t>(family.buttonIndex(item));
      if (Button* b = at(shopButtons(family.kind), i)) b->usable = bought;
      if (GameObject* lock = at(shopLocks(family.kind), i)) lock->setActive(!bought);
    }
  }
}

// Runs every frame, so progress written to the store reaches the level grids without a separate
// call, and control handed to a showroom car elsewhere is taken away again at the next update.
void Menu::update() {
  levelSistemi();
  // The showroom cars never drive, whatever input arrives.
  for (auto* c : {&car, &car2, &car3}) {
    if (CarController* showroomCar = c->get()) {
      showroomCar->stopEngine();
      showroomCar->sleeping = false;
      showroomCar->canControl = false;
    }
  }
}

// The store holds the real balance and moneys is only a copy: a value written to moneys is
// overwritten at the next step, so spending or earning must go through the store. price has no
// such source; the label shows what was last put in the field.
void Menu::fixedUpdate() {
  showNumber(pricetex.get(), price);
  moneys = engine().store().readInt(keys::kParas);
  showNumber(para.get(), moneys);
}

void Menu::playClick() {
  if (click) click->play();
}

void Menu::setBlur(bool on) {
  if (blurcode) blurcode->on = on;
}

// carset is not declared here, since it is a plain pointer that awake() fills from the engine.
void Menu::describeStartup(ClassBuilder<Menu>& b) {
  b.field("reklamcode", &Menu::reklamcode);
  b.field("blurcode", &Menu::blurcode);
  b.field("car", &Menu::car);
  b.field("car2", &Menu::car2);
  b.field("car3", &Menu::car3);
  b.field("moneys", &Menu::moneys);
  b.field("price", &Menu::price);
  b.field("pricetex", &Menu::pricetex);
  b.field("para", &Menu::para);
  b.field("click", &Menu::click);
  b.field("money", &Menu::money);
  b.field("menu", &Menu::menu);
  b.field("park", &Menu::park);
  b.field("drift", &Menu::drift);
  b.field("modified", &Menu::modified);
  b.field("wheel", &Menu::wheel);
  b.field("carsa", &Menu::carsa);
  b.field("buycanvas", &Menu::buycanvas);
  b.field("notbuycanvas", &Menu::notbuycanvas);
  b.field("carsbtn", &Menu::carsbtn);
  b.field("Lock_carsbtn", &Menu::Lock_carsbtn);
  b.field("Wheelbt", &Menu::Wheelbt);
  b.field("Lock_wheelbt", &Menu::Lock_wheelbt);
  b.field("spbtn", &Menu::spbtn);
  b.field("Lock_spbtn", &Menu::Lock_spbtn);
  b.field("kustbtn", &Menu::kustbtn);
  b.field("Lock_kustbtn", &Menu::Lock_kustbtn);
  b.field("tustbtn", &Menu::tustbtn);
  b.field("Lock_tustbtn", &Menu::Lock_tustbtn);
}

}  // namespace zv::game

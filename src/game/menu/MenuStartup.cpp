// Menu: start-up, the per-frame and per-physics-step refresh, and the shop locks.
#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "game/menu/Menu.h"
#include "vehicle/VehicleSettings.h"

namespace zv::game {

namespace {

// One shop family: its buttons, lock images and the bought-flag key of element i ("prefix" i+1).
struct LockFamily {
  std::vector<Ref<Button>> Menu::*buttons;
  std::vector<Ref<GameObject>> Menu::*locks;
  std::string_view flagPrefix;
  int count;
};

// Car 1 needs no purchase: element 0 of the car family is car 2 ("bcarsbta1"), element 1 car 3.
constexpr LockFamily kLockFamilies[] = {
    {&Menu::carsbtn, &Menu::Lock_carsbtn, keys::kBcarsbta, 2},
    {&Menu::Wheelbt, &Menu::Lock_wheelbt, keys::kBwheel, 10},
    {&Menu::spbtn, &Menu::Lock_spbtn, keys::kBspt, 10},
    {&Menu::kustbtn, &Menu::Lock_kustbtn, keys::kBkust, 10},
    {&Menu::tustbtn, &Menu::Lock_tustbtn, keys::kBtust, 7},
};

// Writes a number into a label; unchanged labels cost no allocation (this runs every physics step).
void showNumber(Text* label, int value) {
  if (!label) return;
  char buf[16];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  std::string_view digits(buf, static_cast<size_t>(end - buf));
  if (label->text != digits) label->text.assign(digits);
}

template <typename T>
T* at(const std::vector<Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

void Menu::awake() {
  carset = engine().system<VehicleSettings>();
}

void Menu::start() {
  setBlur(false);
  if (auto* r = world().findObjectOfType<reklamkontrol>()) reklamcode = r->object().getRef<reklamkontrol>();
  setDriftScoreLabels();
  setShown(carsa, false);
  setShown(money, true);
  setShown(menu, true);
  for (auto* panel : {&park, &drift, &modified, &wheel, &buycanvas, &notbuycanvas}) setShown(*panel, false);
  // A fresh install selects car 1.
  ProgressStore& store = engine().store();
  if (store.readInt(keys::kBcars) == 0) store.writeInt(keys::kBcars, 1);
  setupLocks();
  // A level finished with a score of 0 shows no label, the same as one never finished.
  for (int n = 1; n <= keys::kLevelCount; ++n)
    if (store.readInt(keys::driftScore(n)) == 0 && drpoint[n - 1]) drpoint[n - 1]->text.clear();
}

void Menu::setDriftScoreLabels() {
  for (int n = 1; n <= keys::kLevelCount; ++n)
    if (Text* label = drpoint[n - 1].get())
      label->text = "Score: " + std::to_string(engine().store().readInt(keys::driftScore(n)));
}

void Menu::setupLocks() {
  const ProgressStore& store = engine().store();
  for (const LockFamily& family : kLockFamilies) {
    for (int n = 1; n <= family.count; ++n) {
      bool bought = keys::flagSet(store, keys::numbered(family.flagPrefix, n));
      auto i = static_cast<size_t>(n - 1);
      if (Button* b = at(this->*family.buttons, i)) b->usable = bought;
      if (GameObject* lock = at(this->*family.locks, i)) lock->setActive(!bought);
    }
  }
}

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

// Menu: the garage's camera views and panels, the car selection and the two ways back. Every
// operation reads the selected car ("bcars") when it acts; the garage keeps no copy of it.
#include <initializer_list>

#include "engine/core/Engine.h"
#include "game/menu/Menu.h"
#include "game/tuning/CarParts.h"

namespace zv::game {

namespace {

// Panels every category switch hides, before it shows its own.
constexpr Ref<GameObject> Menu::*kCategoryPanels[] = {
    &Menu::park,   &Menu::menu,     &Menu::drift,        &Menu::modified,
    &Menu::wheel,  &Menu::kaputust, &Menu::tavanust,     &Menu::wheeldistance,
    &Menu::camber, &Menu::plakayz,  &Menu::spoilerpanel,
};

}  // namespace

int Menu::selectedCar() const {
  int n = engine().store().readInt(keys::kBcars);
  return n >= 1 && n <= 3 ? n : 0;
}

GameObject* Menu::carObject(int n) const {
  const Ref<GameObject>* objs[] = {&carobj1, &carobj2, &carobj3};
  return n >= 1 && n <= 3 ? objs[n - 1]->get() : nullptr;
}

CarController* Menu::carOf(int n) const {
  const Ref<CarController>* cars[] = {&car, &car2, &car3};
  return n >= 1 && n <= 3 ? cars[n - 1]->get() : nullptr;
}

MeshRenderer* Menu::bodyOf(int n) const {
  const Ref<MeshRenderer>* bodies[] = {&CarBody, &CarBodycar2, &CarBodycar3};
  return n >= 1 && n <= 3 ? bodies[n - 1]->get() : nullptr;
}

PartModels& Menu::partsOf(int n) {
  return carParts[static_cast<size_t>(n - 1)];
}

// The showroom cars' part models are built in code, so the scene cannot name them: take them from
// each car's applier (or the car itself), hidden cars included.
void Menu::awakeGarage() {
  // A fresh install selects car 1 before the showroom's car selector first looks at the key.
  if (engine().store().readInt(keys::kBcars) == 0) engine().store().writeInt(keys::kBcars, 1);
  Ref<TunePrefs>* appliers[] = {&modcod, &modcod2, &modcod3};
  Ref<MeshRenderer>* bodies[] = {&CarBody, &CarBodycar2, &CarBodycar3};
  for (int n = 1; n <= 3; ++n) {
    GameObject* obj = carObject(n);
    if (!obj) continue;
    PartModels& parts = partsOf(n);
    if (parts.empty()) {
      TunePrefs* applier = appliers[n - 1]->get();
      parts = applier ? applier->models() : CarParts::on(*obj)->models();
    }
    if (!*bodies[n - 1])
      if (GameObject* b = obj->child("Body")) *bodies[n - 1] = b->getRef<MeshRenderer>();
  }
}

void Menu::showSelectedCar() {
  int n = selectedCar();
  if (n == 0) return;
  for (int i = 1; i <= 3; ++i)
    if (GameObject* obj = carObject(i)) obj->setActive(i == n);
}

void Menu::reapplyAll() {
  for (auto* applier : {&modcod, &modcod2, &modcod3})
    if (TunePrefs* t = applier->get()) t->fakekapa();
}

void Menu::switchView(GameObject* view) {
  for (auto* v : {&maincam, &tunecam, &wheelcam, &spoilercam, &ktustcam, &platecam, &egzozcam})
    if (GameObject* o = v->get()) o->setActive(o == view);
}

// A category switch: "modifieds" where it has a value (0: not written), a click, its view, then
// every other category panel hidden and its own shown with the balance. The car list is only ever
// opened here, never hidden: the ways back close it.
void Menu::category(int modifieds, const Ref<GameObject>& view, Ref<GameObject> Menu::*panel) {
  if (modifieds != 0) engine().store().writeInt(keys::kModifieds, modifieds);
  playClick();
  switchView(view.get());
  for (auto other : kCategoryPanels)
    if (other != panel) setShown(this->*other, false);
  setShown(money, true);
  if (panel) setShown(this->*panel, true);
}

void Menu::Cars() {
  category(3, wheelcam, &Menu::carsa);
}
void Menu::Wheels() {
  category(1, wheelcam, &Menu::wheel);
}
// The spoiler list is opened by the button's own binding.
void Menu::Spoilers() {
  category(2, spoilercam, nullptr);
}
void Menu::kaputusts() {
  category(4, spoilercam, &Menu::tavanust);
}
void Menu::tavanusts() {
  category(5, ktustcam, &Menu::kaputust);
}
void Menu::wheeldistac() {
  category(0, wheelcam, &Menu::wheeldistance);
}
void Menu::camberac() {
  category(0, wheelcam, &Menu::camber);
}
void Menu::plakayaze() {
  category(0, platecam, &Menu::plakayz);
}

void Menu::Modified() {
  playClick();
  setShown(maincam, false);
  setShown(tunecam, true);
  setShown(spoilercam, false);
  for (auto* panel : {&park, &menu, &drift, &wheel}) setShown(*panel, false);
  setShown(money, true);
  setShown(modified, true);
}

void Menu::Boya() {
  playClick();
  setShown(modified, false);
  const Ref<GameObject>* panels[] = {&carpanitcar1, &carpanitcar2, &carpanitcar3};
  if (int n = selectedCar()) setShown(*panels[n - 1], true);
}

void Menu::Back() {
  setShown(carsa, false);
  reapplyAll();
  setShown(buycanvas, false);
  setShown(notbuycanvas, false);
  playClick();
  switchView(tunecam.get());
  setShown(menu, false);
  setShown(money, true);
  for (auto* panel :
       {&park, &drift, &wheel, &kaputust, &tavanust, &wheeldistance, &camber, &plakayz, &spoilerpanel})
    setShown(*panel, false);
  setShown(modified, true);
  for (auto* panel : {&carpanitcar1, &carpanitcar2, &carpanitcar3}) setShown(*panel, false);
  showSelectedCar();
}

void Menu::BackMenu() {
  Back();
  switchView(maincam.get());
  setShown(menu, true);
  setShown(modified, false);
  // The blur is the back button's own business (blurkapa), not this operation's.
}

void Menu::selectCar(int n) {
  engine().store().writeInt(keys::kBcars, n);
  playClick();
  for (int i = 1; i <= 3; ++i)
    if (GameObject* obj = carObject(i)) obj->setActive(i == n);
}

void Menu::describeGarage(ClassBuilder<Menu>& b) {
  b.field("maincam", &Menu::maincam);
  b.field("tunecam", &Menu::tunecam);
  b.field("wheelcam", &Menu::wheelcam);
  b.field("spoilercam", &Menu::spoilercam);
  b.field("ktustcam", &Menu::ktustcam);
  b.field("platecam", &Menu::platecam);
  b.field("egzozcam", &Menu::egzozcam);
  b.field("carobj1", &Menu::carobj1);
  b.field("carobj2", &Menu::carobj2);
  b.field("carobj3", &Menu::carobj3);
  b.field("modcod", &Menu::modcod);
  b.field("modcod2", &Menu::modcod2);
  b.field("modcod3", &Menu::modcod3);
  b.field("tavanust", &Menu::tavanust);
  b.field("kaputust", &Menu::kaputust);
  b.field("wheeldistance", &Menu::wheeldistance);
  b.field("camber", &Menu::camber);
  b.field("plakayz", &Menu::plakayz);
  b.field("spoilerpanel", &Menu::spoilerpanel);
  b.field("carpanitcar1", &Menu::carpanitcar1);
  b.field("carpanitcar2", &Menu::carpanitcar2);
  b.field("carpanitcar3", &Menu::carpanitcar3);
  // Per-car part models: "wheelsorj", "wheels1" … for car 1, "…car2" / "…car3" for the others
  // ("tavans2" / "tavans3" for the roof items).
  for (int c = 1; c <= 3; ++c) {
    std::string sfx = c == 1 ? "" : "car" + std::to_string(c);
    auto i = static_cast<size_t>(c - 1);
    b.fieldAt(
        "wheelsorj" + sfx, [i](Menu & m) -> auto& { return m.carParts[i].stock; });
    for (int n = 1; n <= kWheelSets; ++n)
      b.fieldAt(
          "wheels" + std::to_string(n) + sfx,
          [ i, n ](Menu & m) -> auto& { return m.carParts[i].sets[static_cast<size_t>(n - 1)]; });
    b.fieldAt(
        "kaputs" + sfx, [i](Menu & m) -> auto& { return m.carParts[i].kaputs; });
    b.fieldAt(
        c == 1 ? std::string("tavans") : "tavans" + std::to_string(c), [i](Menu & m) -> auto& {
          return m.carParts[i].tavans;
        });
    b.fieldAt(
        "spoilers" + sfx, [i](Menu & m) -> auto& { return m.carParts[i].spoilers; });
  }
  b.op("Cars", &Menu::Cars);
  b.op("Wheels", &Menu::Wheels);
  b.op("Spoilers", &Menu::Spoilers);
  b.op("kaputusts", &Menu::kaputusts);
  b.op("tavanusts", &Menu::tavanusts);
  b.op("wheeldistac", &Menu::wheeldistac);
  b.op("camberac", &Menu::camberac);
  b.op("plakayaze", &Menu::plakayaze);
  b.op("Modified", &Menu::Modified);
  b.op("Boya", &Menu::Boya);
  b.op("Back", &Menu::Back);
  b.op("BackMenu", &Menu::BackMenu);
  for (int n = 1; n <= 3; ++n) b.op("cars" + std::to_string(n), [n](Menu& m) { m.selectCar(n); });
}

}  // namespace zv::game

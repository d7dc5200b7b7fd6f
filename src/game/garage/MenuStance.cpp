// Menu: the selected car's ride height, camber and body texture. Presets act on the showroom car's
// real wheels at once and are stored per car; the tuning applier sets them again in every scene.
// Textures and paint live on the body material and, per car, in "cartexp" and "paintc".
#include "engine/core/Engine.h"
#include "game/menu/Menu.h"
#include "game/tuning/BodyLook.h"
#include "game/tuning/StancePresets.h"

namespace zv::game {

namespace {

constexpr const char* kSuspensionOps[kSuspensionPresets] = {"normal",     "yukari",  "asagi",    "onyukari",
                                                            "arkayukari", "onasagi", "arkaasagi"};
constexpr const char* kCamberOps[kCamberPresets] = {"camberyok", "cambervar", "oncamber", "arkacamber"};

// What the scripts read of a body material: texture N, 0 none, -1 one not in the list.
int textureNumber(const Menu& m, const MeshRenderer* body) {
  if (!body) return -1;
  const std::string& tex = body->mat().texture;
  if (tex.empty()) return 0;
  for (size_t i = 0; i < m.cartexture.size(); ++i)
    if (m.cartexture[i] == tex) return static_cast<int>(i) + 1;
  return -1;
}

std::string colourName(const MeshRenderer* body) {
  return body && body->mat().color == Color::white() ? "white" : "other";
}

}  // namespace

void Menu::suspension(int preset) {
  int n = selectedCar();
  if (n == 0) return;
  engine().store().writeInt(keys::perCar(keys::kAirp, n), preset);
  if (air) air->play();
  if (CarController* c = carOf(n)) setTravel(*c, suspensionPreset(preset, kTravelLoweredGarage));
}

void Menu::camberSet(int preset) {
  int n = selectedCar();
  if (n == 0) return;
  engine().store().writeInt(keys::perCar(keys::kCamberp, n), preset);
  if (matkap) matkap->play();
  if (CarController* c = carOf(n)) setCamber(*c, camberPreset(preset));
}

void Menu::cartex(int t) {
  int n = selectedCar();
  if (n == 0) return;
  if (spray) spray->play();
  if (MeshRenderer* body = bodyOf(n)) {
    Material& m = body->mat();
    auto i = static_cast<size_t>(t - 1);
    if (t == 0)
      m.texture.clear();
    else if (i < cartexture.size())
      m.texture = cartexture[i];
    m.color = Color::white();
  }
  ProgressStore& store = engine().store();
  store.writeInt(keys::perCar(keys::kCartexp, n), t);
  store.writeInt(keys::perCar(keys::kPaintc, n), encodeColour(Color::white()));
}

void Menu::describeStance(ClassBuilder<Menu>& b) {
  b.field("CarBody", &Menu::CarBody);
  b.field("CarBodycar2", &Menu::CarBodycar2);
  b.field("CarBodycar3", &Menu::CarBodycar3);
  b.field("cartexture", &Menu::cartexture);
  b.field("air", &Menu::air);
  b.field("matkap", &Menu::matkap);
  b.field("spray", &Menu::spray);
  b.readOnly("CarBodytexture", [](const Menu& m) { return textureNumber(m, m.CarBody.get()); });
  b.readOnly("CarBodycar2texture", [](const Menu& m) { return textureNumber(m, m.CarBodycar2.get()); });
  b.readOnly("CarBodycar3texture", [](const Menu& m) { return textureNumber(m, m.CarBodycar3.get()); });
  b.readOnly("CarBodycolor", [](const Menu& m) { return colourName(m.CarBody.get()); });
  b.readOnly("CarBodycar2color", [](const Menu& m) { return colourName(m.CarBodycar2.get()); });
  b.readOnly("CarBodycar3color", [](const Menu& m) { return colourName(m.CarBodycar3.get()); });
  for (int p = 0; p < kSuspensionPresets; ++p) b.op(kSuspensionOps[p], [p](Menu& m) { m.suspension(p); });
  for (int p = 0; p < kCamberPresets; ++p) b.op(kCamberOps[p], [p](Menu& m) { m.camberSet(p); });
  for (int t = 1; t <= kBodyTextures; ++t) b.op("cartex" + std::to_string(t), [t](Menu& m) { m.cartex(t); });
  b.op("cartexsil", [](Menu& m) { m.cartex(0); });
}

}  // namespace zv::game

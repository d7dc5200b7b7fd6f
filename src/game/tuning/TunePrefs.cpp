#include "game/tuning/TunePrefs.h"

#include "engine/core/Engine.h"
#include "game/progress/Keys.h"
#include "game/tuning/BodyLook.h"
#include "game/tuning/CarParts.h"
#include "game/tuning/Plate.h"
#include "game/tuning/StancePresets.h"

namespace zv::game {

// The car prefabs are the car package's and stand in for parked and traffic cars too: the plate
// text and the part models come with the applier, so only the player's cars carry them.
void TunePrefs::awake() {
  findParts();
  if (GameObject* plate = object().child("Plate"))
    if (!plate->getComponent<PlakaYaz>()) plate->addComponent<PlakaYaz>();
}

void TunePrefs::start() {
  fakekapa();
}

// The garage calls fakekapa on cars that were never shown, so nothing here waits for awake.
void TunePrefs::findParts() {
  if (found_) return;
  found_ = true;
  if (!car) car = object().getRef<CarController>();
  if (parts.empty()) parts = CarParts::on(object())->models();
  if (!body)
    if (GameObject* b = object().child("Body")) body = b->getRef<MeshRenderer>();
}

void TunePrefs::fakekapa() {
  findParts();
  const ProgressStore& store = engine().store();
  auto read = [&](std::string_view family) { return store.readInt(keys::perCar(family, carNumber_)); };

  int wheels = read(keys::kWheelp);
  if (wheels >= 0 && wheels <= kWheelSets) parts.showWheels(wheels);
  int kaput = read(keys::kKaputp);
  if (kaput >= 0 && kaput <= kHoodScoops) PartModels::showOne(parts.kaputs, kaput);
  int tavan = read(keys::kTavanp);
  if (tavan >= 0 && tavan <= kRoofItems) PartModels::showOne(parts.tavans, tavan);
  int spoiler = read(keys::kSpoilerp);
  if (spoiler >= 0 && spoiler <= kSpoilers) PartModels::showOne(parts.spoilers, spoiler);

  if (CarController* c = car.get()) {
    setTravel(*c, suspensionPreset(read(keys::kAirp), kTravelLoweredApplied));
    setCamber(*c, camberPreset(read(keys::kCamberp)));
  }

  if (MeshRenderer* r = body.get()) {
    Material& m = r->mat();
    if (!ownColourKept_) {
      ownColourKept_ = true;
      ownColour_ = m.color;
    }
    int tex = read(keys::kCartexp);
    if (tex == 0) m.texture.clear();
    if (tex >= 1 && tex <= kBodyTextures) m.texture = kBodyTextureNames[size_t(tex - 1)];
    int paint = read(keys::kPaintc);
    m.color = paint == kOwnColour ? ownColour_ : decodeColour(paint);
  }
}

}  // namespace zv::game

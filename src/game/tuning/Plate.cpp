/*
 * Lets the player edit the stored plate and copies it onto a 3D label. Plaka moves text between
 * the input field and the store, and PlakaYaz reads the store on each update, so a saved change
 * reaches the label without a call between them.
 */
#include "game/tuning/Plate.h"

#include "engine/core/Engine.h"
#include "game/progress/Keys.h"

namespace zv::game {

void Plaka::start() {
  ProgressStore& store = engine().store();
  if (store.readString(keys::kPlate).empty()) store.writeString(keys::kPlate, std::string(kDefaultPlate));
  // Fills the field again, as the default may only just have been stored.
  onEnable();
}

// The field opens with the stored plate, ready to be edited.
void Plaka::onEnable() {
  if (Text* t = plakagirdi.get()) t->text = engine().store().readString(keys::kPlate);
}

void Plaka::Plakayaz() {
  if (Text* t = plakagirdi.get()) engine().store().writeString(keys::kPlate, t->text);
  close();
}

void Plaka::PlakaSil() {
  engine().store().writeString(keys::kPlate, "");
  if (Text* t = plakagirdi.get()) t->text.clear();
  close();
}

void Plaka::PlakaTemizle() {
  engine().store().writeString(keys::kPlate, "");
  Text* t = plakagirdi.get();
  if (!t) return;
  t->text.clear();
  // Unlike PlakaSil, this leaves the canvas open for typing a new plate.
  if (auto* field = t->object().getComponent<InputField>()) field->focused = true;
}

void Plaka::close() {
  if (GameObject* p = PlateCanvas.get()) p->setActive(false);
  if (GameObject* m = ModifieCanvas.get()) m->setActive(true);
}

void PlakaYaz::update() {
  plaka = object().getRef<TextLabel3D>();
  TextLabel3D* label = plaka.get();
  if (!label) return;
  const std::string& stored = engine().store().readString(keys::kPlate);
  if (label->text != stored) label->text = stored;
  // The default goes on the label only; an erased plate stays empty in the store.
  if (label->text.empty()) label->text = kDefaultPlate;
}

}  // namespace zv::game

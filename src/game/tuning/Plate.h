#pragma once
// The licence plate: Plaka is the garage's plate editor, PlakaYaz the 3D label on each car that
// shows the stored plate every frame ("ZORVANTI" while the stored text is empty). The entry field's
// own settings (its length limit) decide what can be typed; the editor stores what the field shows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/Widgets.h"

namespace zv::game {

inline constexpr std::string_view kDefaultPlate = "ZORVANTI";

class Plaka : public Component {
 public:
  Ref<GameObject> PlateCanvas;    // the plate entry panel
  Ref<GameObject> ModifieCanvas;  // the modification menu
  Ref<Text> plakagirdi;           // the text shown in the entry field

  void start() override;
  void onEnable() override;
  void Plakayaz();
  void PlakaSil();
  // CLEAR: the plate and the field emptied, the panel left open with the field taking the typing
  // (PlakaSil also closes the panel, which on the CLEAR button read as a second BACK).
  void PlakaTemizle();

  static void describe(ClassBuilder<Plaka>& b) {
    b.field("PlateCanvas", &Plaka::PlateCanvas);
    b.field("ModifieCanvas", &Plaka::ModifieCanvas);
    b.field("plakagirdi", &Plaka::plakagirdi);
    b.op("Plakayaz", &Plaka::Plakayaz);
    b.op("PlakaTemizle", &Plaka::PlakaTemizle);
    b.op("PlakaSil", &Plaka::PlakaSil);
  }

 private:
  void close();
};

class PlakaYaz : public Component {
 public:
  Ref<TextLabel3D> plaka;  // taken every frame from this object
  void update() override;
  static void describe(ClassBuilder<PlakaYaz>& b) { b.field("plaka", &PlakaYaz::plaka); }
};

}  // namespace zv::game

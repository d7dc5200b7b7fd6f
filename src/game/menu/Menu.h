#pragma once
// The hub's controller: one component drives the whole "Garage" scene — the main menu, the parking
// and drift level panels and the garage. Its code is split by concern:
//   MenuStartup.cpp  start-up, the per-frame and per-physics-step refresh, the shop locks
//   MenuModes.cpp    the mode buttons, exit, the social links and the blur
//   MenuLevels.cpp   the level grids and the level buttons
// and the garage's, in src/game/garage/:
//   MenuGarage.cpp   the garage's views and panels, car selection and both ways back
//   MenuShop.cpp     the shop: locks, previews, the not-enough-money panel and the purchase
//   MenuFitting.cpp  fitting and removing parts on the selected car
//   MenuStance.cpp   suspension, camber and body textures
//
// Screens change by showing and hiding whole panels. The car package's settings a mode button sets
// (control mode, behaviour preset, automatic gearbox) are global to the package and stay in force in
// the scene that loads next.
#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/Widgets.h"
#include "game/ads/reklamkontrol.h"
#include "game/progress/Keys.h"
#include "game/tuning/PartModels.h"
#include "game/tuning/TunePrefs.h"
#include "vehicle/CarController.h"

namespace zv {
class VehicleSettings;
}

namespace zv::game {

struct ShopFamily;
enum class ShopKind;

class Menu : public Component {
 public:
  // ---- Start-up and refresh ------------------------------------------------------------------------
  Ref<reklamkontrol> reklamcode;       // found at start: the one live ad controller
  Ref<BlurEffect> blurcode;            // the menu camera's blur; on behind the level panels
  Ref<CarController> car, car2, car3;  // the three showroom cars, held still every frame
  VehicleSettings* carset = nullptr;   // the car package's global settings (found at wake)
  int moneys = 0;                      // copy of "paras", refreshed every physics step
  int price = 0;                       // price of the item the shop offers, shown every physics step
  Ref<Text> pricetex, para;            // price label, balance label
  Ref<AudioSource> click;

  // ---- Panels --------------------------------------------------------------------------------------
  Ref<GameObject> money, menu, park, drift;
  Ref<GameObject> Driftnumbers, Driftfrees;  // the drift panel's two sub-panels
  Ref<GameObject> modified, wheel, carsa, buycanvas, notbuycanvas;

  // ---- Shop buttons and their lock images (element i of both belongs to the same item) -------------
  std::vector<Ref<Button>> carsbtn, Wheelbt, spbtn, kustbtn, tustbtn;
  std::vector<Ref<GameObject>> Lock_carsbtn, Lock_wheelbt, Lock_spbtn, Lock_kustbtn, Lock_tustbtn;

  // ---- Level grids (entry 0 is level 1) ------------------------------------------------------------
  std::vector<Ref<Button>> ParkLevels, drLevels;
  std::vector<Ref<GameObject>> ParkPerfects;
  std::array<Ref<Text>, keys::kDriftLevelCount> drpoint;  // score labels, fields "drpoint1" … "drpoint18"

  // ---- Garage views the way back shows and hides ---------------------------------------------------
  Ref<GameObject> maincam, tunecam, wheelcam, spoilercam, ktustcam, platecam, egzozcam;

  // ---- Garage -------------------------------------------------------------------------------------
  Ref<GameObject> carobj1, carobj2, carobj3;  // the showroom cars
  Ref<TunePrefs> modcod, modcod2, modcod3;    // their tuning appliers
  Ref<GameObject> tavanust, kaputust, wheeldistance, camber, plakayz, spoilerpanel;
  Ref<GameObject> carpanitcar1, carpanitcar2, carpanitcar3;
  std::array<PartModels, 3> carParts;                   // per car; empty: taken from the car's applier
  Ref<MeshRenderer> CarBody, CarBodycar2, CarBodycar3;  // the renderers whose materials are the bodies
  std::vector<std::string> cartexture;                  // the twelve body textures
  Ref<AudioSource> air, matkap, spray;

  static constexpr double kLoadPause = 1.0;  // s between a mode or level button and its scene load

  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;

  // Mode entry.
  void Parking();
  void Drifting();
  void Racing();
  void Policeing();
  void Freeing();
  void Exiting();
  void instagram();
  void web();
  void youtube();
  void blurkapa();

  // Level selection.
  void levelSistemi();
  void levelAc(int level);    // level1ac … level18ac
  void drlevelAc(int level);  // drlevel1ac … drlevel18ac
  void drlevelfreeac1();
  void drlevelfreeac2();
  void drlevelfreemenu();

  // Garage views and panels.
  void Cars();
  void Modified();
  void Wheels();
  void Spoilers();
  void kaputusts();
  void tavanusts();
  void wheeldistac();
  void camberac();
  void plakayaze();
  void Boya();
  void Back();
  void BackMenu();
  void selectCar(int n);  // cars1 … cars3

  // Shop.
  void lockPress(const ShopFamily& family, int item);
  void preview(const ShopFamily& family, int item);
  void parayoksa();
  void wheelonay();
  void wheelonaykapa();

  // Fitting, suspension, camber, texture.
  void fit(const ShopFamily& family, int item);  // item 0 takes the part off
  // Shows `item` of the family on car `carNumber`'s models (0: none), for a preview or a fitting.
  void showPart(const ShopFamily& family, int carNumber, int item);
  void suspension(int preset);
  void camberSet(int preset);
  void cartex(int n);  // 0: cartexsil

  static void describe(ClassBuilder<Menu>& b);

 private:
  static void describeStartup(ClassBuilder<Menu>& b);
  static void describeModes(ClassBuilder<Menu>& b);
  static void describeLevels(ClassBuilder<Menu>& b);
  static void describeGarage(ClassBuilder<Menu>& b);
  static void describeShop(ClassBuilder<Menu>& b);
  static void describeFitting(ClassBuilder<Menu>& b);
  static void describeStance(ClassBuilder<Menu>& b);

  // The selected car, 1 … 3, or 0 for any other stored value (every garage operation then does
  // nothing for that car).
  int selectedCar() const;
  GameObject* carObject(int n) const;
  CarController* carOf(int n) const;
  MeshRenderer* bodyOf(int n) const;
  PartModels& partsOf(int n);
  void showSelectedCar();
  void reapplyAll();  // fakekapa of the three appliers, car 1 first
  void switchView(GameObject* view);
  void category(int modifieds, const Ref<GameObject>& view, Ref<GameObject> Menu::*panel);
  void awakeGarage();
  std::vector<Ref<Button>>& shopButtons(ShopKind kind);
  std::vector<Ref<GameObject>>& shopLocks(ShopKind kind);
  Routine notbuykapasa();

  void playClick();
  void setBlur(bool on);
  void setupLocks();
  void setDriftScoreLabels();
  void hideMenuPanels();  // money, menu, park, drift, wheel and modified: the hand-over before a load
  // The hand-over before a play scene: panels hidden, a pause, the key written, the load begun.
  Routine loadAfterPause(std::string_view scene, std::string_view key, int level);
  Routine modeRoutine(std::string_view scene);  // Raceac, policeac, Freac
};

}  // namespace zv::game

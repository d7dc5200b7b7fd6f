// Input as the window front end feeds it: SDL events, made here by hand, through the mapper into
// the engine. No window and no SDL video are needed.
#include <gtest/gtest.h>

#include "app/InputMapping.h"
#include "helpers/TestEngine.h"
#include "vehicle/CarController.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehicleSettings.h"
#include "vehicle/controls/DrivingControls.h"

namespace zv::app {
namespace {

// Counts how often a button binding or the back key reached it.
class Probe : public Component {
 public:
  int clicks = 0;
  int backFrames = 0;
  void update() override {
    if (engine().input().key(Key::Escape)) ++backFrames;
  }
  static void describe(ClassBuilder<Probe>& b) {
    b.op("hit", [](Probe& p) { ++p.clicks; });
  }
};

// The window is 1280 × 720: reference pixels are 1.5 window pixels.
constexpr float kToWindow = 1280.0f / 1920.0f;

SDL_Event mouse(Uint32 type, float refX, float refY) {
  SDL_Event e{};
  e.type = type;
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(refX * kToWindow);
  e.button.y = static_cast<int>(refY * kToWindow);
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float refX, float refY) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = refX / 1920.0f;
  e.tfinger.y = refY / 1080.0f;
  return e;
}

class InputMappingTest : public ::testing::Test {
 protected:
  InputMappingTest() {
    t.engine.registry().add<Probe>("Probe");
    registerVehicleClasses(t.engine.registry());
    registerDrivingControlClasses(t.engine.registry());
    t.engine.addSystem<VehicleSettings>(t.engine);
    mapper.setWindowSize(1280, 720);
  }
  void send(const SDL_Event& e) { mapper.handle(e, t.engine.input()); }
  void frame() {
    mapper.endOfEvents(t.engine.input());
    t.frames(1);
  }
  // A car and the driving controls of the shipped prefab aimed at it.
  DrivingControls& controls(ControlMode mode) {
    t.engine.system<VehicleSettings>()->setControlMode(mode);
    EXPECT_TRUE(t.scene(
        R"({"name": "s", "objects": [{"name": "Car", "components": [{"class": "CarController"}]}]})"));
    GameObject* ui = t.engine.scenes().instantiate("DrivingControls");
    EXPECT_NE(ui, nullptr) << t.engine.scenes().lastError();
    auto* c = ui->getComponent<DrivingControls>();
    c->car = Ref<GameObject>(t.find("Car")->shared_from_this());
    t.frames(1);
    return *c;
  }
  const DriveInput& carInput() { return t.find("Car")->getComponent<CarController>()->driverInput(); }

  test::TestEngine t{ZORVANTI_ASSETS};
  InputMapper mapper;
};

TEST_F(InputMappingTest, MousePressRunsOnlyShownUsableButtons) {
  struct Case {
    const char* what;
    bool active, usable;
    int clicks;
  } cases[] = {{"shown", true, true, 1}, {"hidden", false, true, 0}, {"unusable", true, false, 0}};
  for (const Case& c : cases) {
    ASSERT_TRUE(t.scene(std::string(R"({"name": "s", "objects": [
      {"name": "P", "components": [{"class": "Probe"}]},
      {"name": "UI", "components": [{"class": "Canvas"}], "children": [
        {"name": "B", "rect": [600, 300, 300, 120], "active": )") +
                        (c.active ? "true" : "false") + R"(, "components": [{"class": "Button", "usable": )" +
                        (c.usable ? "true" : "false") + R"(, "onClick": ["P.hit"]}]}]}]})"));
    send(mouse(SDL_MOUSEBUTTONDOWN, 700, 350));
    frame();
    send(mouse(SDL_MOUSEBUTTONUP, 710, 355));
    frame();
    frame();
    EXPECT_EQ(t.find("P")->getComponent<Probe>()->clicks, c.clicks) << c.what;
  }
}

TEST_F(InputMappingTest, TwoFingersOnSteeringWheelAndGasBothAct) {
  DrivingControls& c = controls(ControlMode::SteeringWheel);
  // The wheel of the prefab is centred at (290, 800), radius 220; gas spans (1670..1870, 680..1020).
  send(finger(SDL_FINGERDOWN, 11, 290, 600));   // top of the rim
  send(finger(SDL_FINGERDOWN, 12, 1770, 850));  // gas pedal
  frame();
  // Drag the rim a quarter turn clockwise, in steps, while the other finger holds the gas.
  for (int i = 1; i <= 6; ++i) {
    float a = (-90 + 15 * i) * kDegToRad;
    send(finger(SDL_FINGERMOTION, 11, 290 + 200 * std::cos(a), 800 + 200 * std::sin(a)));
    frame();
  }
  EXPECT_NEAR(c.wheelAngle(), 90, 1);
  EXPECT_NEAR(carInput().steer, 90 / c.maxWheelAngle, 0.02f);
  EXPECT_FLOAT_EQ(carInput().throttle, 1);
  // Letting go of the wheel leaves the gas held; the wheel returns to centre.
  send(finger(SDL_FINGERUP, 11, 490, 800));
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_FLOAT_EQ(c.wheelAngle(), 0);
  EXPECT_FLOAT_EQ(carInput().throttle, 1);
  send(finger(SDL_FINGERUP, 12, 1770, 850));
  frame();
  frame();
  EXPECT_FLOAT_EQ(carInput().throttle, 0);
}

TEST_F(InputMappingTest, EscapeKeyReachesTheBackKey) {
  ASSERT_TRUE(t.scene(R"({"name": "s", "objects": [{"name": "P", "components": [{"class": "Probe"}]}]})"));
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  send(e);
  frame();
  EXPECT_TRUE(t.engine.input().backPressed());
  frame();  // held, not pressed again
  EXPECT_FALSE(t.engine.input().backPressed());
  e.type = SDL_KEYUP;
  send(e);
  frame();
  EXPECT_EQ(t.find("P")->getComponent<Probe>()->backFrames, 2);
}

TEST_F(InputMappingTest, PadMenuButtonsArriveAsTheMenuKeys) {
  ASSERT_TRUE(t.scene(R"({"name": "s", "objects": [{"name": "P", "components": [{"class": "Probe"}]}]})"));
  struct Case {
    Uint8 button;
    Key key;
  } cases[] = {{SDL_CONTROLLER_BUTTON_A, Key::Enter},         {SDL_CONTROLLER_BUTTON_B, Key::Escape},
               {SDL_CONTROLLER_BUTTON_BACK, Key::Escape},     {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
               {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},  {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
               {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}};
  for (const auto& c : cases) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = c.button;
    send(e);
    frame();
    EXPECT_TRUE(t.engine.input().keyDown(c.key)) << int(c.button);
    EXPECT_TRUE(t.engine.input().gamepad().buttons[c.button]) << int(c.button);
    e.type = SDL_CONTROLLERBUTTONUP;
    send(e);
    frame();
    EXPECT_FALSE(t.engine.input().key(c.key)) << int(c.button);
  }
  // A pad unplugged with B held lets go of the back key.
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  send(e);
  frame();
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  send(e);
  frame();
  EXPECT_FALSE(t.engine.input().key(Key::Escape));
}

TEST_F(InputMappingTest, GamepadTriggerGivesThrottleInEveryMode) {
  for (ControlMode mode : {ControlMode::SteeringWheel, ControlMode::Buttons, ControlMode::Tilt}) {
    controls(mode);
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    e.caxis.value = 32767;
    send(e);
    frame();
    EXPECT_FLOAT_EQ(carInput().throttle, 1) << static_cast<int>(mode);
    e.caxis.value = 0;
    send(e);
    frame();
    EXPECT_FLOAT_EQ(carInput().throttle, 0) << static_cast<int>(mode);
  }
}

}  // namespace
}  // namespace zv::app

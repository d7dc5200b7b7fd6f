#pragma once
// The race's four cars as the scene names them, with the player's car found at run time: the scene
// holds one "Player(Drift)" for each car of the garage and shows only the chosen one.
#include "engine/core/Ref.h"

namespace zv {
class CarController;
class World;
}  // namespace zv

namespace zv::game {

// The car a race field names, or, when that car is not the one shown, the shown "Player(Drift)"
// (nullptr when neither is there).
CarController* raceCar(const Ref<CarController>& named, const World& world);

// What the finish does to a car it stops: no driver input, engine dead, driving not simulated,
// brakes full on.
void stopRaceCar(CarController* car);

}  // namespace zv::game

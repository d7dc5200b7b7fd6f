#pragma once
// The game's sound effects, made in code at synth::kRate. Each call makes the same samples.
#include <vector>

namespace zv::sfx {

std::vector<float> click();         // a button press
std::vector<float> drill();         // the wheel-nut gun in the garage
std::vector<float> airHiss();       // air let out of (or into) a tyre
std::vector<float> spray();         // a paint spray; loops
std::vector<float> crash();         // a hit against something hard
std::vector<float> coin();          // money picked up
std::vector<float> checkpoint();    // a gate passed
std::vector<float> zoneComplete();  // a zone, level or parking slot done

// Parking sensor: one beep and its pause, to be looped. The closer band is higher and quicker.
enum class SensorBand { Far, Mid, Near };
std::vector<float> sensorBeep(SensorBand band);

std::vector<float> countBeep();  // the count-down's 3, 2, 1
std::vector<float> countGo();    // the count-down's go: longer and higher
std::vector<float> failSting();  // a run lost: three falling notes under the failure panel

// The engine: a loop whose fundamental is kEngineHz at pitch 1. A four-cylinder fires twice a
// revolution, so a pitch of rpm / kEngineRpm follows the engine speed.
constexpr int kEnginePeriodFrames = 700;                     // one firing period at synth::kRate
constexpr double kEngineHz = 44100.0 / kEnginePeriodFrames;  // 63 Hz
constexpr double kEngineRpm = kEngineHz * 30.0;              // 1890 rpm
std::vector<float> engine();

}  // namespace zv::sfx

#pragma once
// The beeps of every count-down in the game (a level's start, the race's own start): a short one for
// each number and a longer, higher one for go, heard everywhere alike and tied to no object, so a
// count-down that removes itself at go does not cut its own beep.
namespace zv {
class Engine;
}

namespace zv::game {

enum class CountStep { Number, Go };

inline constexpr float kCountBeepVolume = 0.7f;  // 0..1

void countBeep(Engine& engine, CountStep step);

}  // namespace zv::game

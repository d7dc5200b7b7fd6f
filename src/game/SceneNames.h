#pragma once
// Scene names the game's code loads by name (the scene list, assets/scenes/list.json, holds them all).
#include <string_view>

namespace zv::game::scenes {

inline constexpr std::string_view kGarage = "Garage";  // the hub: main menu and garage

}  // namespace zv::game::scenes

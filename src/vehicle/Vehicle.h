#pragma once
// The car package's classes, for the app's registration.
namespace zv {
class Registry;
void registerVehicleClasses(Registry& registry);
}  // namespace zv

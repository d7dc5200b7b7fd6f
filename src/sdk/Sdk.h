#pragma once
// How the phone-service stand-ins join the app: their component classes and their engine systems.
namespace zv {

class Engine;
class Registry;

// The overlay's class (its close control is a button binding). Registering twice does nothing.
void registerSdkClasses(Registry& registry);
// The ad network, the URL opener and the review flow.
void addSdkSystems(Engine& engine);

}  // namespace zv

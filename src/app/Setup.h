#pragma once
// Builds the engine as the app runs it: the store, settings, every component class, the systems and
// the scene list. Both front ends and the tests start the game through here.
#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/Engine.h"

namespace zv::app {

// The assets folder: --assets, else $ZORVANTI_ASSETS, else found from where the binary is.
std::string assetsDir(const Options& options);
// The folder of the running binary.
std::string executableDir();
// The assets folder for a binary in `dir`: the install prefix's share/zorvanti/assets, the
// checkout's assets above a build folder, or (a build folder elsewhere) the checkout it was configured from.
std::string findAssetsNear(const std::string& dir);

// What the options name on disk and in the settings, checked before anything is opened: the script is a
// readable file, the assets folder has a scene list, the save path can be a file, every --set name is one
// the game reads. Empty, or what is wrong.
std::string checkOptions(const Options& options);

// Every component class of every layer.
void registerAllClasses(Registry& registry);
// Every engine system (physics, audio, ads, ...), in frame order.
void addAllSystems(Engine& engine);

// The random seed of a run. Headless runs and runs given --seed keep the options' seed, so they
// repeat exactly; a window run without --seed mixes the clock reading `clockTicks` into one, so that
// each launch draws its own chases and damage rolls.
uint32_t runSeed(const Options& options, uint64_t clockTicks);

// Makes the engine with the progress store of the options (or the given one), loads settings and
// the scene list. Does not load a scene.
// `keep` wraps the progress file's store where a front end keeps the file on (a browser page copies
// it to the browser's storage).
using StoreKeeper = std::function<std::unique_ptr<ProgressStore>(std::unique_ptr<ProgressStore>)>;
std::unique_ptr<Engine> makeEngine(const Options& options, std::unique_ptr<ProgressStore> store = nullptr,
                                   const StoreKeeper& keep = {});
// Loads the first scene (or options.scene) and puts it in place at once (once the progress file's values
// are in: until then it stays staged, see SceneManager::applyPending).
bool startFirstScene(Engine& engine, const Options& options);

// The exit code of a game whose save is open in another game.
inline constexpr int kSaveInUse = 4;
// True (and said on standard error) when another game plays on this engine's save.
bool saveTakenByAnother(Engine& engine, const Options& options);
// Saves what is left at exit, waiting a few seconds for a held file, and tells the player on standard
// error what could not be saved.
void finishStore(Engine& engine);

}  // namespace zv::app

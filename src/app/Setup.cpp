/*
 * Works out which assets folder and progress file a run uses, checks the options against the disk,
 * and builds the Engine from them. checkOptions and makeEngine both go through assetsDir, so the
 * folder checked is the one loaded. The progress path is likewise options.save or, when that is
 * empty, defaultStorePath(). makeEngine stops at the scene list; startFirstScene then loads a
 * scene, and finishStore ends the session.
 */
#include "app/Setup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Language.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/JsonFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/UserDirs.h"
#include "engine/net/HttpClient.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StorePath.h"

namespace zv::app {

std::string assetsDir(const Options& options) {
  if (!options.assets.empty()) return options.assets;
  // A variable set to an empty string counts as not set.
  if (const char* env = std::getenv("ZORVANTI_ASSETS"); env && *env) return env;
  return findAssetsNear(executableDir());
}

std::string executableDir() {
  std::error_code ec;
  // /proc/self/exe is Linux's link to the running binary. Where it cannot be read, the search for
  // assets starts from the current folder instead.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

std::string findAssetsNear(const std::string& dir) {
  namespace fs = std::filesystem;
  // Installed: PREFIX/bin/zorvanti beside PREFIX/share/zorvanti/assets. In a build tree the binary
  // (or a test or benchmark binary one folder further down) sits below the checkout's assets.
  fs::path base(dir);
  std::error_code ec;
  // The first folder holding scenes/list.json wins. For "/usr/bin" the first candidate normalises
  // to /usr/share/zorvanti/assets. The error_code overload makes an unreadable path a plain miss
  // instead of an exception.
  for (fs::path candidate :
       {base / "../share/zorvanti/assets", base / "assets", base / "../assets", base / "../../assets"})
    if (fs::is_regular_file(candidate / "scenes/list.json", ec)) return candidate.lexically_normal().string();
#ifdef ZORVANTI_CHECKOUT_ASSETS
  // A build folder outside the checkout: the checkout it was configured from.
  if (fs::is_regular_file(fs::path(ZORVANTI_CHECKOUT_ASSETS) / "scenes/list.json", ec))
    return ZORVANTI_CHECKOUT_ASSETS;
#endif
  // Returned even though no list was found there, so that checkOptions has a path to name in its
  // message.
  return (base / "../share/zorvanti/assets").lexically_normal().string();  // where it should be
}

namespace {

namespace fs = std::filesystem;

// Every setting the code reads; names in the assets' settings.json are known as well.
constexpr const char* kKnownSettings[] = {
    "ads.bannerId",    "ads.interstitialId", "ads.rewardedId",  "ads.latency", "ads.fill",
    "ads.videoLength", "audio.volume",       "links.instagram", "links.web",   "links.youtube",
    "review.latency",  "review.fail",        "url.open",        "language",    "graphics.quality",
};

// Gives a null JSON value when the file cannot be read or parsed, and logs nothing. Callers test
// is_object() first, which is false for null.
nlohmann::json readQuietly(const std::string& path) {
  const JsonFileText read = readJsonText(path);
  nlohmann::json doc;
  std::vector<std::string> ignored;
  if (!read.error.empty() || !parseJsonKeepingGood(read.text, doc, ignored).empty()) return nullptr;
  return doc;
}

bool knownSetting(const std::string& name, const std::string& assets) {
  // The built-in names come first, so the settings file is read only for a name not among them.
  if (std::find(std::begin(kKnownSettings), std::end(kKnownSettings), name) != std::end(kKnownSettings))
    return true;
  const nlohmann::json file = readQuietly(assets + "/settings.json");
  return file.is_object() && file.contains(name);
}

// Only whether the list names it: a broken list is reported, with its path, when the engine reads it.
bool listedScene(const std::string& name, const std::string& assets) {
  const nlohmann::json list = readQuietly(assets + "/scenes/list.json");
  // With no usable list the name gets the benefit of the doubt.
  if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array()) return true;
  for (const auto& e : list["scenes"])
    if (e.is_string() && e.get<std::string>() == name) return true;
  return false;
}

}  // namespace

// Returns at the first problem found. The file system queries take an error_code, so a path that
// cannot be examined counts as "no" and does not throw.
std::string checkOptions(const Options& options) {
  std::error_code ec;
  if (options.headless && options.script.empty()) return "--headless needs --script FILE";
  if (!options.script.empty()) {
    // Asked before the read test below, because on Linux opening a folder as a stream can succeed.
    if (fs::is_directory(options.script, ec))
      return "--script " + options.script + " is a folder, not a script";
    if (!std::ifstream(options.script)) return "--script " + options.script + ": cannot read the file";
  }
  const std::string assets = assetsDir(options);
  const char* where = " (name the game's assets folder with --assets DIR or ZORVANTI_ASSETS=DIR)";
  if (!fs::is_directory(assets, ec)) return "the assets folder " + assets + " does not exist" + where;
  if (!fs::is_regular_file(assets + "/scenes/list.json", ec))
    return "the assets folder " + assets + " has no scenes/list.json" + where;
  if (options.save.empty() && defaultStorePath().empty())
    return std::string(kNoHomeFolder) + ", or give the progress file with --save PATH";
  if (!options.save.empty()) {
    const fs::path save(options.save);
    // The trailing slash is tested on the text, since is_directory says no to "saves/" while that
    // folder does not exist yet.
    if (options.save.back() == '/' || save.filename() == "." || save.filename() == ".." ||
        fs::is_directory(save, ec))
      return "--save " + options.save + " is a folder; it needs the path of a progress file";
  }
  if (!options.scene.empty() && !listedScene(options.scene, assets))
    return "--scene: no scene named \"" + options.scene + "\" in the scene list";
  for (auto& [name, value] : options.settings)
    if (!knownSetting(name, assets)) return "--set: no setting named \"" + name + "\"";
  return {};
}

uint32_t runSeed(const Options& options, uint64_t clockTicks) {
  if (options.headless || options.seedGiven) return options.seed;
  // splitmix64's finaliser: launches a few ticks apart get unrelated seeds.
  uint64_t z = clockTicks + 0x9e3779b97f4a7c15ull;
  // These steps wrap modulo 2^64 and can each be undone, so different clock readings still have
  // different values of z. Only the narrowing at the end can make two seeds equal.
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // Folds the upper half into the lower, so all 64 bits have a say in the 32-bit seed.
  return static_cast<uint32_t>(z ^ (z >> 32));
}

// When `store` is given, the save path, --fresh-save and `keep` play no part.
std::unique_ptr<Engine> makeEngine(const Options& options, std::unique_ptr<ProgressStore> store,
                                   const StoreKeeper& keep) {
  std::string assets = assetsDir(options);
  std::unique_ptr<Engine> engine;
  if (store) {
    engine = std::make_unique<Engine>(std::move(store), assets);
  } else {
    std::string path = options.save.empty() ? defaultStorePath() : options.save;
    if (options.freshSave) {
      std::error_code ec;
      // SQLite keeps its write-ahead log and shared memory beside the database, as in
      // progress.db-wal and progress.db-shm. All three must go together, or an old log could be
      // left beside a new database. A file that is not there is no error.
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix, ec);
    }
    // The store needs the engine's log, so it is made through a function that is handed one. The
    // function holds `path` and `keep` by reference and must not be called after this block ends.
    engine = std::make_unique<Engine>(
        [&](Log& log) {
          auto file = std::unique_ptr<ProgressStore>(std::make_unique<SqliteStore>(path, log));
          return keep ? keep(std::move(file)) : std::move(file);
        },
        assets);
  }
  // Takes the seed as it stands; windowOptions has already put runSeed's result here for a window
  // run.
  engine->seed(options.seed);
  for (auto& [k, v] : options.settings) engine->settings().set(k, v);
  engine->settings().loadFile(assets + "/settings.json", engine->log());
  engine->strings().loadFile(assets + "/strings.json", engine->log());
  // Must follow the settings, since it reads "language" from them.
  applyLanguage(*engine, options.headless);
  registerAllClasses(engine->registry());
  // The AudioSystem and HttpClient looked up below exist only after this call.
  addAllSystems(*engine);
  // The OPTIONS screen starts from the sound the settings give; a front end that kept the player's own
  // choices puts those in instead.
  PlayerOptions& chosen = engine->app().options;
  // The comma keeps both assignments under the if.
  if (auto* audio = engine->system<AudioSystem>())
    chosen.master = audio->masterVolume(), chosen.music = audio->musicVolume();
  if (auto* http = engine->system<HttpClient>(); http && options.headless) http->paceTo(&engine->time());
  engine->scenes().loadList();
  return engine;
}

// Reports only; leaving the game is up to the caller. The path is worked out again for the
// message, by the same rule as in makeEngine.
bool saveTakenByAnother(Engine& engine, const Options& options) {
  if (engine.store().condition() != ProgressStore::Condition::kTakenByAnother) return false;
  const std::string path = options.save.empty() ? defaultStorePath() : options.save;
  std::fprintf(stderr,
               "zorvanti: %s is open in another game of Zorvanti; close that one first (this one exits "
               "without touching it)\n",
               path.c_str());
  return true;
}

void finishStore(Engine& engine) {
  // finish() returns an empty string when nothing was left unsaved. A failure is printed but does
  // not change the exit code.
  if (std::string unsaved = engine.store().finish(); !unsaved.empty())
    std::fprintf(stderr, "zorvanti: %s\n", unsaved.c_str());
}

bool startFirstScene(Engine& engine, const Options& options) {
  auto& scenes = engine.scenes();
  // Without --scene, index 0 is the first scene of the list. On failure nothing is applied, and
  // the reason can be read from scenes().lastError().
  bool ok = options.scene.empty() ? scenes.load(0) : scenes.load(options.scene);
  if (ok) scenes.applyPending();
  return ok;
}

}  // namespace zv::app

#include "app/Language.h"

#include <string>

#include "engine/core/Engine.h"

namespace zv::app {

void applyLanguage(Engine& engine, bool headless) {
  std::string problem;
  const std::string setting = engine.settings().getString("language", "auto");
  // The OPTIONS screen shows, and puts back in force at each scene, the language chosen last.
  engine.app().options.language = setting;
  Language language = chooseLanguage(setting, LocaleVars::fromEnvironment(), !headless, problem);
  if (!problem.empty()) engine.log().write("error", problem);
  engine.strings().setLanguage(language);
  engine.app().followsLocale = !headless;
}

}  // namespace zv::app

#include "app/Language.h"

#include <string>

#include "engine/core/Engine.h"

namespace zv::app {

void applyLanguage(Engine& engine, bool headless) {
  std::string problem;
  Language language = chooseLanguage(engine.settings().getString("language", "auto"),
                                     LocaleVars::fromEnvironment(), !headless, problem);
  if (!problem.empty()) engine.log().write("error", problem);
  engine.strings().setLanguage(language);
}

}  // namespace zv::app

#include "app/script/SettingCommands.h"

#include "app/Language.h"
#include "app/script/ScriptRunner.h"

namespace zv::app {

void registerSettingCommands(ScriptRunner& runner) {
  runner.addCommand("setting", [](ScriptRunner& r, const std::vector<std::string>& w) -> std::string {
    if (w.size() != 3 || w[1] != "=") return "setting needs NAME = VALUE";
    std::string name = unquote(w[0]);
    if (name.empty()) return "setting needs a name";
    r.engine().settings().set(name, unquote(w[2]));
    // The language is the one setting that is not read when it is used: every drawn text needs it.
    if (name == "language") applyLanguage(r.engine(), true);
    return {};
  });
}

}  // namespace zv::app

/*
 * Adds a script command that writes one engine setting; it wants exactly three words with `=` in
 * the middle, so a value with spaces must be quoted.
 */
#include "app/script/SettingCommands.h"

#include "app/script/ScriptRunner.h"

namespace zv::app {

void registerSettingCommands(ScriptRunner& runner) {
  runner.addCommand("setting", [](ScriptRunner& r, const std::vector<std::string>& w) -> std::string {
    if (w.size() != 3 || w[1] != "=") return "setting needs NAME = VALUE";
    std::string name = unquote(w[0]);
    if (name.empty()) return "setting needs a name";
    r.engine().settings().set(name, unquote(w[2]));
    return {};
  });
}

}  // namespace zv::app

#pragma once
// The language shown, put in place at start and whenever a script changes the setting, so the script
// interpreter needs it without the rest of the start-up.
namespace zv {
class Engine;
}

namespace zv::app {

// Shows the language the setting "language" names ("en", "tr"); with "auto" or none, a window follows the
// locale (LC_ALL, LC_MESSAGES, LANG) and a headless run shows English, so scripts read the same
// everywhere. A bad value is logged and taken as "auto".
void applyLanguage(Engine& engine, bool headless);

}  // namespace zv::app

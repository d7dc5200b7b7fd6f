#pragma once
// Script command for settings, as `--set NAME=VALUE` gives them at start-up, so one script can try
// several (the review flow failing at each step, a cross-promotion endpoint):
//   setting NAME = VALUE     VALUE a word or "quoted text"
// Services read their settings when they act, so the new value holds from the next action on; the
// language shows from the next frame drawn (and the next `text` check).
namespace zv::app {

class ScriptRunner;

void registerSettingCommands(ScriptRunner& runner);

}  // namespace zv::app

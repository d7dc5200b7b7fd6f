#pragma once
// Script commands and checks of the ad network stand-in:
//   ads fill on|off     whether loads from now on bring an ad
//   ads latency S       how long a load takes, s
//   ads finish          play the rewarded video on screen to its end (it pays, then closes)
//   ads skip            close the full-screen ad on screen (a video closed early pays nothing)
//   expect ad KIND / expect no ad KIND    KIND banner, interstitial or rewarded is on screen (or not)
namespace zv::app {

class ScriptRunner;

void registerAdCommands(ScriptRunner& runner);

}  // namespace zv::app

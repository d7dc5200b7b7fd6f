# The controls hint of a mode's first level: shown once, while the run goes on as usual (the count-down
# hands the car over and it drives under the hint), then gone for good.
pref prklevels = 1
load park
frames 2
expect active @ControlsHint/Box
expect pref hintpark == 1
wait 4.5
expect active @ControlsHint/Box
expect field ParkManager.phase == "driving"
drive throttle=1
wait 1
expect field CarController.speed > 1
drive release
wait 4
expect hidden @ControlsHint/Box
# Played again: no hint.
load park
frames 2
expect hidden @ControlsHint/Box

# Not on a later level, even the first time there.
pref drlevels = 2
load drift
frames 2
expect hidden @ControlsHint/Box
expect pref hintdrift == 0
pref drlevels = 1
load drift
frames 2
expect active @ControlsHint/Box
expect pref hintdrift == 1

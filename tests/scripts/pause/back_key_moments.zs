# The back key where there is nothing to pause. While a start countdown holds the car it does
# nothing (resuming would show the driving controls before the hand-over); over a result or lost
# panel it presses that panel's garage button. It never opens the pause menu there.
pref prklevels = 1
load park
frames 2
key escape down
frames 2
key escape up
frames 1
expect hidden pause.PauseCanvas
expect hidden pause.ControlsCanvas
wait 4.5
expect active pause.ControlsCanvas

# Lost: the lost panel's garage button, pressed at once.
set ParkManager.crash = 2
frames 1
expect active @CanvasOver
key escape down
frames 1
expect scene == Garage
key escape up

# Won: the result panel's garage button.
load park
wait 4.5
place @Player(Drift) at @Slot
wait 3.2
expect active @CanvasFinish
key escape down
frames 1
expect scene == Garage
key escape up

# The race's own countdown: its driving controls show a few seconds before the release; the key
# still opens nothing.
load race
wait 8
expect active pause.ControlsCanvas
key escape down
frames 2
key escape up
frames 1
expect hidden pause.PauseCanvas
expect active pause.ControlsCanvas

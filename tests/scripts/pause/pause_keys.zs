# The desktop's pause keys: P and a pad's Start open the pause panel as the back key does, and only
# while there is something to pause.
pref prklevels = 1
load park
frames 2
key p down
frames 1
key p up
expect hidden pause.PauseCanvas
wait 4.5
expect active @PauseMenu/PauseButton
key p down
frames 1
key p up
expect active pause.PauseCanvas
expect hidden pause.ControlsCanvas
tap @PauseMenu/PauseCanvas/Box/Resume
frames 1
expect active pause.ControlsCanvas
key pad-start down
frames 1
key pad-start up
expect active pause.PauseCanvas
expect hidden pause.ControlsCanvas

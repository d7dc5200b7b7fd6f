# The pause menu of a parking level: its panels, the banner and the interstitial it asks for, and
# the back key, which opens the pause panel as the button does but shows no banner.
pref prklevels = 1
load park
frames 2
expect hidden pause.PauseCanvas
expect hidden pause.OptionCanvas
expect field pause.ControlsCanvas == ControlsCanvas
# Behind the start countdown there is nothing to pause from.
expect hidden @PauseMenu/PauseButton
wait 4.5
expect active pause.ControlsCanvas
expect active @PauseMenu/PauseButton

# The back key: pause panel, no banner.
key escape down
frames 1
key escape up
expect active pause.PauseCanvas
expect hidden pause.ControlsCanvas
expect hidden @PauseMenu/PauseButton
wait 1.5
expect no ad banner
tap @PauseMenu/PauseCanvas/Box/Resume
expect active pause.ControlsCanvas
expect hidden pause.PauseCanvas
frames 1

# The pause button: pause panel and the banner.
tap @PauseMenu/PauseButton
expect active pause.PauseCanvas
expect hidden pause.OptionCanvas
wait 1.5
expect ad banner
# Resume hides the banner again and leaves the options panel alone.
tap @PauseMenu/PauseCanvas/Box/Resume
expect no ad banner
expect active pause.ControlsCanvas
expect hidden pause.PauseCanvas
frames 1

# Options asks for an interstitial (preloaded at start-up, so one shows).
tap @PauseMenu/PauseButton
tap @PauseMenu/PauseCanvas/Box/Options
expect active pause.OptionCanvas
expect hidden pause.PauseCanvas
expect hidden pause.ControlsCanvas
expect ad interstitial
ads skip
# No more full-screen ads from here on.
ads fill off
# The mode in force is marked; nothing was chosen, so the package's default (the wheel) holds.
frames 1
expect active @PauseMenu/OptionCanvas/Box/Steer/Check
expect hidden @PauseMenu/OptionCanvas/Box/Tilt/Check
tap @PauseMenu/OptionCanvas/Box/Back
expect active pause.ControlsCanvas
expect hidden pause.OptionCanvas
expect hidden pause.PauseCanvas
frames 1

# Choosing tilt: the controls follow it, the choice is marked and both panels go.
tap @PauseMenu/PauseButton
tap @PauseMenu/PauseCanvas/Box/Options
tap @PauseMenu/OptionCanvas/Box/Tilt
expect field pause.controlMode == 2
expect active pause.ControlsCanvas
expect hidden pause.OptionCanvas
frames 2
expect active @ControlsCanvas/TiltHint
call pause.options
frames 1
expect active @PauseMenu/OptionCanvas/Box/Tilt/Check
expect hidden @PauseMenu/OptionCanvas/Box/Steer/Check
expect field @PauseMenu/OptionCanvas/Box/Tilt:ControlModeMark.inForce == true
tap @PauseMenu/OptionCanvas/Box/Buttons
expect field pause.controlMode == 1
call pause.opsteer
expect field pause.controlMode == 0

# The back key held on the options panel brings the pause panel back, every frame it is down.
call pause.options
key escape down
frames 3
expect active pause.PauseCanvas
expect hidden pause.OptionCanvas
key escape up
call pause.back
expect active pause.ControlsCanvas
expect hidden pause.PauseCanvas

# Restart reloads the scene under its own name: the level chosen through the progress store starts
# again as the same level, and the control mode chosen in the pause menu stays. The next mode entry
# from the garage sets that mode's default again.
pref prklevels = 3
load park
wait 4.5
expect active @LEVELS/Level3
call pause.opsensor
expect field pause.controlMode == 2
tap @PauseMenu/PauseButton
tap @PauseMenu/PauseCanvas/Box/Restart
frames 2
expect scene == park
expect pref prklevels == 3
expect active @LEVELS/Level3
expect hidden pause.PauseCanvas
expect field pause.controlMode == 2
wait 4.5
expect active @ControlsCanvas/TiltHint

# The garage button leaves for the garage; entering parking there sets the wheel again.
call pause.pauseclick
tap @PauseMenu/PauseCanvas/Box/Garage
frames 2
expect scene == Garage
touch 960 540
tap @ParkingButton
expect field Menu.controlMode == 0

# The hub and a parking level played with the keyboard and the pad only: the focus ring, the
# arrows and the d-pad, Enter and A to press, Escape and B to go back one screen.
# No interstitial between the pause panel and its options: the keys stay on the panels.
ads fill off
frames 2
expect scene == Garage
wait 1
# Enter passes the press-to-start gate; the ring waits for the first arrow.
key enter down
frames 1
key enter up
frames 1
expect active @MainMenu
expect focus none
# The first arrow only shows the ring, on the menu's first button.
key right down
frames 1
key right up
expect focus @ParkingButton
key right down
frames 1
key right up
expect focus @DriftButton
key left down
frames 1
key left up
expect focus @ParkingButton
# Up from the mode row reaches the button above it, and down comes back.
key up down
frames 1
key up up
expect focus @MoreGamesButton
key down down
frames 1
key down up
expect focus @ParkingButton

# The pad: the d-pad moves, A presses, B goes back one screen.
key pad-right down
frames 1
key pad-right up
expect focus @DriftButton
key pad-a down
frames 1
key pad-a up
frames 1
expect active @DriftPanel
expect focus @DriftLevel1
key pad-b down
frames 1
key pad-b up
frames 1
expect active @MainMenu
expect hidden @DriftPanel
expect focus @ParkingButton

# A click hides the ring until the next arrow.
touch 10 10
frames 1
expect focus none
key right down
frames 1
key right up
expect focus @ParkingButton

# Into the parking grid and back with Escape, then into level 1 with Enter.
key enter down
frames 1
key enter up
frames 1
expect active @ParkPanel
expect focus @ParkLevel1
# Locked levels are out of reach: right stays on level 1.
key right down
frames 1
key right up
expect focus @ParkLevel1
key escape down
frames 1
key escape up
frames 1
expect active @MainMenu
expect hidden @ParkPanel
key enter down
frames 1
key enter up
frames 1
expect active @ParkPanel
key enter down
frames 1
key enter up
wait 1.5
expect scene == park
expect pref prklevels == 1

# In the level the arrows drive: no ring while the driving controls are up.
wait 4.5
expect active pause.ControlsCanvas
key up down
wait 1
key up up
expect focus none
expect field CarController.speed > 1
# Escape opens the pause menu, whose panel takes the keys.
key escape down
frames 1
key escape up
frames 1
expect active pause.PauseCanvas
key down down
frames 1
key down up
expect focus @PauseMenu/PauseCanvas/Box/Resume
key down down
frames 1
key down up
expect focus @PauseMenu/PauseCanvas/Box/Options
key enter down
frames 1
key enter up
frames 1
expect active pause.OptionCanvas
# Escape on the options panel goes back one screen, to the pause panel.
key escape down
frames 1
key escape up
frames 1
expect hidden pause.OptionCanvas
expect active pause.PauseCanvas
key up down
frames 1
key up up
key enter down
frames 1
key enter up
frames 1
expect active pause.ControlsCanvas
expect hidden pause.PauseCanvas
expect focus none

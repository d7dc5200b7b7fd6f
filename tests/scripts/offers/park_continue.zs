# The parking continue: the lost level goes on with one hit counted, the panel gone and the car
# back in the player's hands; the next counted hit loses it again. Level 2 has a parked car beside
# its slot at (-4.37, -4.8).
pref prklevels = 2
load park
wait 4.5
place @Player(Drift) -3.2 0 -4.8 0
frames 3
place @Player(Drift) -1.6 0 -16 0
wait 3.1
place @Player(Drift) -3.2 0 -4.8 0
frames 3
expect active @CanvasOver
expect field ParkManager.gameoverf == true
expect text @CanvasOver/Box/Continue/Label == "CONTINUE"
place @Player(Drift) -1.6 0 -16 0
wait 1.1
tap @CanvasOver/Box/Continue
ads finish
frames 2
expect hidden @CanvasOver
expect field ParkManager.gameoverf == false
expect field ParkManager.crash == 1
expect field CarController.canControl == true
expect field @PauseMenu/PauseButton:Button.usable == true
expect active @PauseMenu/PauseButton
wait 3.1
place @Player(Drift) -3.2 0 -4.8 0
frames 3
expect active @CanvasOver
expect field ParkManager.gameoverf == true
# The continue is still on its panel for another go.
expect active @CanvasOver/Box/Continue

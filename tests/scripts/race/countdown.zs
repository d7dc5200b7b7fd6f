# The race start holds all four cars for 10 s whatever the player does: the count images come at 6,
# 7, 8 and 9 s (the driving controls at 7 s, still dead), and at 10 s the four cars go together, the
# driving camera takes over, the clock starts and the race hud appears.
wait 1
pref bcars = 1
load race
frames 2
drive throttle=1
expect active @Countdown/Fade
expect hidden @DriveCamera
expect hidden @ControlsCanvas
expect hidden @HudCanvas/Hud
expect hidden @Countdown/Say3
expect field StartCountRace.DriveCamera == "DriveCamera"
wait 5.85
expect hidden @Countdown/Say3
wait 0.2
expect active @Countdown/Say3
expect hidden @ControlsCanvas
wait 1
expect active @Countdown/Say2
expect hidden @Countdown/Say3
expect active @ControlsCanvas
wait 1
expect active @Countdown/Say1
wait 1
expect active @Countdown/SayGo
expect hidden @Countdown/Say1
# With the throttle held since the start, nothing has moved.
wait 0.8
expect field @Cars/Car1/Player(Drift):CarController.canControl == false
expect field @Racer1:CarController.canControl == false
expect field @Racer2:CarController.canControl == false
expect field @Racer3:CarController.canControl == false
expect field @Cars/Car1/Player(Drift):CarController.speed < 0.5
expect field @Racer1:CarController.speed < 0.5
expect field RaceTime.time == 0
expect field RaceTime.say == false
expect field RaceFinish.phase == "countdown"
wait 0.2
expect field RaceFinish.phase == "driving"
expect field @Cars/Car1/Player(Drift):CarController.canControl == true
expect field @Racer1:CarController.canControl == true
expect field @Racer2:CarController.canControl == true
expect field @Racer3:CarController.canControl == true
expect field RaceTime.say == true
expect active @DriveCamera
expect active @HudCanvas/Hud
expect hidden @Countdown
wait 2
expect field @Cars/Car1/Player(Drift):CarController.speed > 10
expect field RaceTime.time ~= 2 tol 0.1
expect text @HudCanvas/Hud/Clock/Time == "2"
# The racers ease off the grid onto their lines, then go.
wait 2
expect field @Racer1:CarController.speed > 10
expect field @Racer2:CarController.speed > 10
expect field @Racer3:CarController.speed > 10

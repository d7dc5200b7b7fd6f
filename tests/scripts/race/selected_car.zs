# With car 2 selected the race holds, releases and stops that car: the race's player car is the one shown.
wait 1
pref bcars = 2
load race
frames 2
expect active @Cars/Car2/Player(Drift)
expect hidden @Cars/Car1
wait 9
expect field @Cars/Car2/Player(Drift):CarController.canControl == false
wait 1.2
expect field @Cars/Car2/Player(Drift):CarController.canControl == true
call @Cars/Car2/Player(Drift):RacePilot.engage
wait 20
expect field @Cars/Car2/Player(Drift):CarController.speed > 30
set RaceTime.time = 70
frames 2
place @Cars/Car2/Player(Drift) at @Finish
frames 2
expect field RaceFinish.finishf == true
expect field @Cars/Car2/Player(Drift):CarController.sleeping == true

# What the race scene promises: the selected car is car 1 when "bcars" was never set, the racers keep
# their fixed tuning whatever else writes it, and left alone the racers reach no checkpoint within
# 1 s of the release and not the finish within 30 s.
wait 1
pref bcars = 0
pref RaceTimeScore = 0
load race
frames 2
expect active @Cars/Car1/Player(Drift)
expect hidden @Cars/Car2
expect hidden @CanvasOver
expect hidden @CanvasFinish
expect text @HudCanvas/Hud/Best/Time == "0"
expect field @Racer1:RacerSettings.Racer == "Racer1"
set @Racer2:CarController.maxEngineTorque = 500
set @Racer2:CarController.useABS = true
frames 2
expect field @Racer2:CarController.maxEngineTorque == 231
expect field @Racer2:CarController.useABS == false
expect field @Racer2:CarController.maxSpeed == 320
expect field @Racer2:CarController.brakeTorque == 2500
wait 9.2
expect active @RacePoint1
wait 30
expect field RaceFinish.gameoverf == false
expect active @Finish

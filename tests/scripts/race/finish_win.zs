# A win after 95.4 s of race clock: 20 × 95 = 1900 is paid, 95 is stored and shown, every car is
# stopped, the cameras switch and the finish panel shows. A racer arriving afterwards changes nothing.
wait 1
pref paras = 1000
pref RaceTimeScore = 0
load race
wait 10.3
expect active RaceFinish.Camkapa
expect active RaceFinish.Canvaskapa
expect active RaceFinish.gamemusic
expect hidden RaceFinish.Camac
expect text @HudCanvas/Hud/Best/Time == "0"
set RaceTime.time = 95.4
frames 2
expect text @HudCanvas/Hud/Clock/Time == "95"
place @Cars/Car1/Player(Drift) at @Finish
frames 2
expect field RaceFinish.finishf == true
expect pref paras == 2900
expect field RaceFinish.sureint == 95
expect pref RaceTimeScore == 95
expect text @HudCanvas/Hud/Clock/Time == "95"
expect field RaceTime.say == false
expect active @CanvasFinish
expect hidden @CanvasOver
expect hidden RaceFinish.Camkapa
expect hidden RaceFinish.Canvaskapa
expect hidden RaceFinish.gamemusic
expect active RaceFinish.Camac
expect field @Cars/Car1/Player(Drift):CarController.canControl == false
expect field @Cars/Car1/Player(Drift):CarController.sleeping == true
expect field @Cars/Car1/Player(Drift):CarController.brakeInput == 1
expect field @Cars/Car1/Player(Drift):CarController.engineRunning == false
expect field @Racer1:CarController.sleeping == true
expect field @Racer2:CarController.canControl == false
expect field @Racer3:CarController.brakeInput == 1
# The clock has stopped: the stored time stays 95 however long the panel shows.
wait 3
expect pref RaceTimeScore == 95
expect text @HudCanvas/Hud/Best/Time == "95"
expect field RaceTime.time ~= 95.42 tol 0.05
place @Racer2 at @Finish
frames 3
expect hidden @CanvasOver
expect active @CanvasFinish
expect pref paras == 2900

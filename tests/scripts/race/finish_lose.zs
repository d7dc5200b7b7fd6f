# A racer at the finish first: the game-over panel, no pay, the racers stopped, the player's car left
# running and the clock running on. The player arriving later triggers nothing.
wait 1
pref paras = 300
pref RaceTimeScore = 42
load race
wait 10.3
expect hidden @CanvasOver
place @Racer3 at @Finish
frames 2
expect log "gameover"
expect active @CanvasOver
expect hidden @CanvasFinish
expect hidden @DriveCamera
expect active @FinishCamera
expect hidden @ControlsCanvas
expect hidden @Sounds/Music
expect field @Racer1:CarController.sleeping == true
expect field @Racer2:CarController.engineRunning == false
expect field @Racer3:CarController.canControl == false
expect field @Cars/Car1/Player(Drift):CarController.canControl == true
expect field @Cars/Car1/Player(Drift):CarController.sleeping == false
expect field RaceTime.say == true
frames 2
expect hidden @Finish
place @Cars/Car1/Player(Drift) at @FinishArch
wait 2
expect hidden @CanvasFinish
expect active @CanvasOver
expect pref paras == 300
expect pref RaceTimeScore == 42
expect field RaceTime.time > 2

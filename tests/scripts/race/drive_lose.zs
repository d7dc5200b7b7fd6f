# Standing still loses: a racer drives the two laps and reaches the finish first, within 4 minutes of
# game time. The game-over panel shows, nothing is paid or stored, the racers are stopped and the
# player's car is left as it was.
fps 30
wait 1
pref paras = 500
pref RaceTimeScore = 77
load race
wait 240
expect log "gameover"
expect active @CanvasOver
expect hidden @CanvasFinish
expect active @FinishCamera
expect hidden @DriveCamera
expect hidden @ControlsCanvas
expect hidden @Sounds/Music
expect pref paras == 500
expect pref RaceTimeScore == 77
expect field @Racer1:CarController.sleeping == true
expect field @Racer2:CarController.sleeping == true
expect field @Racer3:CarController.sleeping == true
expect field @Cars/Car1/Player(Drift):CarController.canControl == true
expect field @Cars/Car1/Player(Drift):CarController.sleeping == false
# The clock runs on after a loss.
expect field RaceTime.say == true

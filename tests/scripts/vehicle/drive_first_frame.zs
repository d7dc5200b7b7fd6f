# Driving held in a play scene's first frame reaches the car the player sees, not car 1, which the
# car selector hides as it starts.
pref prklevels = 1
pref bcars = 2
load park
frames 1
drive throttle=1
wait 5
expect hidden @Cars/Car1
expect field @Cars/Car2/Player(Drift):CarController.fuelInput > 0.9
expect field @Cars/Car2/Player(Drift):CarController.speed > 1

pref bcars = 3
load park
frames 1
drive throttle=1
drift on
wait 5
expect field @Cars/Car3/Player(Drift):CarController.fuelInput > 0.9
expect field @Cars/Car3/Player(Drift):CarController.drifting == true

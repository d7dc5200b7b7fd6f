# Whatever the player holds through a level's start countdown (the keys, the pad or a held input),
# the car stays where the level put it; it answers from the release on, and the run says "countdown"
# until then. The race's own countdown holds the same way (race/countdown.zs).
pref prklevels = 1
load park
frames 2
key up down
drive throttle=1
wait 3.9
expect field ParkManager.phase == "countdown"
expect field @Player(Drift):CarController.speed < 0.5
wait 0.3
expect field ParkManager.phase == "driving"
wait 1
expect field @Player(Drift):CarController.speed > 3
key up up
drive release

pref drlevels = 1
load drift
frames 2
key up down
wait 3.9
expect field DriftManager.phase == "countdown"
expect field @Player(Drift):CarController.speed < 0.5
wait 1.3
expect field DriftManager.phase == "driving"
expect field @Player(Drift):CarController.speed > 3

# The speedometer of the driving controls: the player's car speed in whole km/h, in every play scene
# (the controls are one prefab everywhere).
pref prklevels = 1
load park
wait 4.5
expect text @ControlsCanvas/Speedometer/Speed == "0 km/h"
drive throttle=1
wait 2
expect field @ControlsCanvas/Speedometer/Speed:Speedometer.speed >= 2
drive release

pref drlevels = 1
load drift
wait 5
drive throttle=1
wait 2
expect field @ControlsCanvas/Speedometer/Speed:Speedometer.speed > 10
drive release

load driftfree1
wait 3
drive throttle=1
wait 2
expect field @ControlsCanvas/Speedometer/Speed:Speedometer.speed > 10
drive release

load free
wait 3
drive throttle=1
wait 2
expect field @ControlsCanvas/Speedometer/Speed:Speedometer.speed > 10

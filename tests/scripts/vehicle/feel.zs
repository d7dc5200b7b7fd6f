# How each mode's car answers the pedals, on the sandbox's flat tarmac after its mode button chose
# the driving preset: 0 to 10 km/h within 1.5 s at full throttle; off the throttle near 20 km/h it
# slows by at least 1.5 m/s² (5.4 km/h in a second); the parking car tops out at 25-35 km/h.
# Each coast starts between 22 and 26 km/h, so "at most 16.6 a second later" is at least 5.4 off.
frames 2
touch 960 540

# Parking, on the torque a parking level allows (50 N·m).
tap @ParkingButton
load sandbox
wait 1.5
set CarController.maxEngineTorque = 50
drive throttle=1
wait 1.5
expect field CarController.speed >= 10
wait 0.7
expect field CarController.speed > 22
expect field CarController.speed < 26
drive throttle=0
wait 1
expect field CarController.speed <= 16.6
drive throttle=1
wait 6
expect field CarController.speed >= 25
expect field CarController.speed <= 35
drive release

# And in a parking level itself, from the countdown's end, with each of the three cars.
pref prklevels = 1
load park
wait 4.5
drive throttle=1
wait 1.5
expect field CarController.speed >= 10
drive release
pref bcars = 2
load park
wait 4.5
drive throttle=1
wait 1.5
expect field CarController.speed >= 10
drive release
pref bcars = 3
load park
wait 4.5
drive throttle=1
wait 1.5
expect field CarController.speed >= 10
drive release
pref bcars = 1

# Drift.
load Garage
frames 2
touch 960 540
tap @DriftButton
load sandbox
wait 1.5
drive throttle=1
wait 1.5
expect field CarController.speed >= 10
wait 0.55
expect field CarController.speed > 22
expect field CarController.speed < 26
drive throttle=0
wait 1
expect field CarController.speed <= 16.6
drive release

# Racing (race, police chase and free roam).
load Garage
frames 2
touch 960 540
tap @RaceButton
load sandbox
wait 1.5
drive throttle=1
wait 1.5
expect field CarController.speed >= 10
expect field CarController.speed > 22
expect field CarController.speed < 26
drive throttle=0
wait 1
expect field CarController.speed <= 16.6
drive release

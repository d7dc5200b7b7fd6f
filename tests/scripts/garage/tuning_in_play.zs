# The tuning applier in play scenes: each car rebuilt from its own keys, the others untouched.
frames 2
pref bcars = 3
pref wheelp3 = 7
pref airp2 = 3
pref wheelp = 11
pref camberp = 2
pref drlevels = 1
load drift
frames 3
expect active @Player(Drift)
expect field @Player(Drift):TunePrefs3.wheels7[0] == WheelSet7
expect active @Player(Drift):TunePrefs3.wheels7[3]
expect hidden @Player(Drift):TunePrefs3.wheelsorj[0]
expect hidden @Player(Drift):TunePrefs3.wheels6[0]
expect field @Player(Drift)/FL:WheelCollider.suspensionDistance ~= 0.1 tol 0.0001
# Car 2 with the front raised: the rear keeps the car's own travel.
pref bcars = 2
load drift
frames 3
expect field @Player(Drift)/FL:WheelCollider.suspensionDistance ~= 0.2 tol 0.0001
expect field @Player(Drift)/RR:WheelCollider.suspensionDistance ~= 0.12 tol 0.0001
# Car 1 with an unknown wheel set keeps the stock wheels; its camber preset still applies.
pref bcars = 1
load park
frames 3
expect active @Player(Drift):TunePrefs.wheelsorj[0]
expect hidden @Player(Drift):TunePrefs.wheels1[0]
expect field @Player(Drift)/FL:WheelCollider.camber ~= 10 tol 0.001
expect field @Player(Drift)/RL:WheelCollider.camber ~= 0 tol 0.001
expect field @Player(Drift)/Plate:TextLabel3D.text == "ZORVANTI"

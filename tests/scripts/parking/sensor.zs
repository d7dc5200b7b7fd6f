# The distance sensor's bands, on level 1's barrier (its face at z = 0.5, the sensor at the car's
# centre): far between 3 and 3.5 m, middle between 2.5 and 3 m, near at 2.5 m or less; a reading on a
# limit keeps the sound that plays; clear beyond 3.5 m on both sides silences it.
pref prklevels = 1
load park
wait 4.5
place @Player(Drift) 0 0 -2.7 0
wait 0.5
expect field SensorScript.onsensor ~= 3.2 tol 0.0005
expect active @Player(Drift)/Sensor/Far
expect hidden @Player(Drift)/Sensor/Middle
expect hidden @Player(Drift)/Sensor/Near
expect log "uzak"
place @Player(Drift) 0 0 -2.5 0
wait 0.5
expect field SensorScript.onsensor == 3
expect active @Player(Drift)/Sensor/Far
place @Player(Drift) 0 0 -2.3 0
wait 0.5
expect field SensorScript.onsensor ~= 2.8 tol 0.0005
expect active @Player(Drift)/Sensor/Middle
expect hidden @Player(Drift)/Sensor/Far
expect hidden @Player(Drift)/Sensor/Near
expect log "orta"
place @Player(Drift) 0 0 -2.5 0
wait 0.5
expect field SensorScript.onsensor == 3
expect active @Player(Drift)/Sensor/Middle
expect hidden @Player(Drift)/Sensor/Far
place @Player(Drift) 0 0 -2 0
wait 0.5
expect field SensorScript.onsensor == 2.5
expect active @Player(Drift)/Sensor/Near
expect hidden @Player(Drift)/Sensor/Middle
expect log "yakins"
place @Player(Drift) 0 0 -12 0
wait 0.5
expect field SensorScript.onsensor > 3.5
expect field SensorScript.arkasensor > 3.5
expect hidden @Player(Drift)/Sensor/Far
expect hidden @Player(Drift)/Sensor/Middle
expect hidden @Player(Drift)/Sensor/Near

# Level 2: its wall (face at z = -1.35) 3.2 m ahead, one of its parked cars moved to 2.2 m behind
# (just off the rear bumper: the sensor sits at the car's centre). The far band is tried first, so
# the far sound plays, not the near one.
pref prklevels = 2
load park
wait 4.5
place @Level2/Step1/ParkedCar -1.624 0 -8.9 0
place @Player(Drift) -1.624 0 -4.55 0
wait 0.5
expect field SensorScript.onsensor ~= 3.2 tol 0.0005
expect field SensorScript.arkasensor ~= 2.2 tol 0.0005
expect active @Player(Drift)/Sensor/Far
expect hidden @Player(Drift)/Sensor/Near

# A stage (level 5's, centre -18 0 -16 facing +z) holds like the slot: both of its triggers for 3 s,
# then 1 s more in its done state, and it reveals the next step. One trigger alone never starts it.
pref prklevels = 5
load park
wait 4.5
expect field Point1.marking == "white"
expect hidden @Level5/Step2
# A metre back: only the rear trigger "pon2" is reached.
place @Player(Drift) -18 0 -17 0
frames 2
expect field Point1.pon == false
expect field Point1.pon2 == true
expect field Point1.marking == "yellow"
expect active @HudCanvas/Hints/ready
expect hidden @HudCanvas/Hints/wait
wait 5
expect field Point1.marking == "yellow"
expect field Point1.say2 == 3
expect hidden @Level5/Step2
# Both, then 1.2 m forward out of "pon2": unlike the slot, a stage left by one trigger turns red.
place @Player(Drift) at @Stage1
frames 2
expect field Point1.marking == "blue"
wait 1
place @Player(Drift) -18 0 -14.8 0
frames 2
expect field Point1.pon == true
expect field Point1.marking == "red"
expect hidden @HudCanvas/Hints/ready
expect hidden @HudCanvas/Hints/wait
# Back in: holding from a full 3 s, done, then the slot after 1 s more.
place @Player(Drift) at @Stage1
frames 2
expect field Point1.marking == "blue"
expect active @HudCanvas/Hints/wait
wait 2.9
expect field Point1.marking == "blue"
wait 0.2
expect field Point1.marking == "green"
expect active @HudCanvas/Hints/oke
expect hidden @Level5/Step2
wait 1
expect active @Level5/Step2
expect hidden @Level5/Step1/Stage1
expect hidden @HudCanvas/Hints/oke
# The stage is gone; the level controller was never involved.
expect field ParkManager.marking == "white"
expect field ParkManager.crash == 0

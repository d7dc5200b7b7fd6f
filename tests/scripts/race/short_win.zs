# A race won with 5 s or less on the clock pays 20 × its time but stores nothing: the last stored
# race time stays.
wait 1
pref paras = 100
pref RaceTimeScore = 40
load race
wait 13.1
expect text @HudCanvas/Hud/Clock/Time == "3"
place @Cars/Car1/Player(Drift) at @Finish
frames 2
expect field RaceFinish.finishf == true
expect pref paras == 160
wait 2
expect pref RaceTimeScore == 40
expect text @HudCanvas/Hud/Best/Time == "40"

# Unlocking at the finish: levels 1..16 raise "drOpenLevel" to the next level (never lower it),
# level 17 sets 18 whatever it was, level 18 leaves it. The next-level button after 18 goes home.
wait 1

pref drlevels = 16
pref drOpenLevel = 2
load drift
wait 5
place @Player(Drift) at @Finish
frames 3
expect pref drOpenLevel == 17

pref drlevels = 17
pref drOpenLevel = 3
load drift
wait 5
place @Player(Drift) at @Finish
frames 3
expect pref drOpenLevel == 18

pref drlevels = 18
pref drOpenLevel = 5
load drift
wait 5
set DriftManager.totalDriftPoint = 40
place @Player(Drift) at @Finish
frames 3
expect pref drOpenLevel == 5
expect pref dr18p == 40
expect pref paras == 10

# After the last level, "next level" stores 18 and returns to the garage.
tap @CanvasFinish/NextLevel
expect pref drlevels == 18
wait 0.5
expect scene == Garage

# A damaged store holding the largest number the store can hold as the level played: "next level"
# must not wrap round to a negative level; it stores 18 and goes home as after the last level.
pref drlevels = 3
load drift
wait 5
place @Player(Drift) at @Finish
frames 3
set Buttonsdrift.aciklevel = 2147483647
tap @CanvasFinish/NextLevel
expect pref drlevels == 18
wait 0.5
expect scene == Garage

# Winning a level: the score is the total rounded up, a quarter of it is paid, it is stored (even when
# lower than before) and the next level unlocks. The drift still in progress joins the total label,
# not the score. After the finish "fail" and "Finish" do nothing; the next-level button moves on.
wait 1
pref drlevels = 7
pref paras = 100
pref drOpenLevel = 3
pref dr7p = 900
load drift
wait 5
set DriftManager.totalDriftPoint = 17.5
drift on
wait 1
place @Player(Drift) at @Finish
frames 3
expect field DriftManager.finishf == true
expect field DriftManager.inttoplam == 18
expect pref dr7p == 18
expect pref paras == 104
expect pref drOpenLevel == 8
expect field DriftManager.totalDriftPoint > 140
expect active @CanvasFinish
expect hidden @CanvasOver
expect field CarController.canControl == false
expect field CarController.engineRunning == false
drift off

# The clock has stopped; "fail" is ignored, and a second pass of the line pays nothing more.
wait 1
set DriftManager.time = 50
wait 1
expect field DriftManager.time == 50
place @Player(Drift) at @fail
frames 3
expect field DriftManager.gameoverf == false
expect hidden @CanvasOver
place @Player(Drift) at @Finish
frames 3
expect pref paras == 104

# Next level: level 8 in the same scene.
tap @CanvasFinish/NextLevel
expect pref drlevels == 8
wait 0.5
expect scene == drift
expect active @Levels/Level8
expect hidden @Levels/Level7

# A finish with 7.5 banked stores 8 and pays 2; drOpenLevel already above 9 stays.
pref drOpenLevel = 12
set DriftManager.totalDriftPoint = 7.5
wait 4.5
place @Player(Drift) at @Finish
frames 3
expect pref dr8p == 8
expect pref paras == 106
expect pref drOpenLevel == 12

# Losing a level: the clock turns red at 3 s and stays red; running out of time while drifting banks
# that drift; a lost level shows its panel and the banner, and "Finish" then does nothing.
wait 1
pref drlevels = 4
load drift
wait 5
set DriftManager.time = 3.5
wait 0.4
expect field @HUD/ClockBox/Clock:Text.color == "1.000000 1.000000 1.000000 1.000000"
wait 0.2
expect field @HUD/ClockBox/Clock:Text.color == "1.000000 0.000000 0.000000 1.000000"
expect text @HUD/ClockBox/Clock == "3"

# Out of time in the middle of a drift: the drift is banked.
drift on
wait 3
expect field DriftManager.gameoverf == true
expect field DriftManager.totalDriftPoint > 300
expect field DriftManager.currentDriftPoint == 0
expect text @HUD/ClockBox/Clock == "0"
expect active @CanvasOver
expect field DriftManager.phase == "lost"
expect text @CanvasOver/Why == "time is up"
wait 2
expect ad banner
drift off

# "Finish" after losing does nothing.
place @Player(Drift) at @Finish
frames 3
expect field DriftManager.finishf == false
expect hidden @CanvasFinish
expect pref dr4p == 0

# As a continue leaves it: running again with more time, the clock stays red.
set DriftManager.gameoverf = false
set DriftManager.time = 20
wait 1
expect field @HUD/ClockBox/Clock:Text.color == "1.000000 0.000000 0.000000 1.000000"
expect text @HUD/ClockBox/Clock == "19"

# Entering "fail" loses at once, and the drift in progress is lost with it.
set DriftManager.totalDriftPoint = 0
drift on
wait 1
place @Player(Drift) at @fail
frames 3
expect field DriftManager.gameoverf == true
expect text @CanvasOver/Why == "off the course"
drift off
frames 2
expect field DriftManager.totalDriftPoint == 0

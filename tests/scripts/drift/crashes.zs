# Collisions: each throws away the drift in progress and turns both labels red for 0.5 s; a crash
# counts only outside the 3 s grace after the last one, and the third loses the level.
wait 1
pref drlevels = 2
load drift
wait 5
expect text @HUD/CrashBox/Crash == "0/3"

# Nose first into the map's north wall in the middle of a 1 s drift.
drift on
wait 1
place @Player(Drift) 0 0.5 398.8 0
frames 2
drift off
frames 1
expect field DriftManager.crash == 1
expect text @HUD/CrashBox/Crash == "1/3"
# Only what the drift earned in the two frames after the hit is banked, not its first second.
expect field DriftManager.totalDriftPoint < 20
expect field @HUD/TotalBox/Total:Text.color == "1.000000 0.000000 0.000000 1.000000"
expect field @HUD/DriftCanvas/Current:Text.color == "1.000000 0.000000 0.000000 1.000000"
wait 0.3
expect field @HUD/TotalBox/Total:Text.color == "1.000000 0.000000 0.000000 1.000000"
wait 0.3
expect field @HUD/TotalBox/Total:Text.color == "1.000000 1.000000 1.000000 1.000000"
expect field @HUD/DriftCanvas/Current:Text.color != "1.000000 0.000000 0.000000 1.000000"

# A second hit 1.5 s after the first: no crash.
place @Player(Drift) 0 0.5 370 0
wait 0.5
place @Player(Drift) 0 0.5 398.8 0
frames 3
expect field DriftManager.crash == 1
expect field DriftManager.crashed == true

# Past the grace: the second crash, and 3.5 s later the third, which loses the level.
place @Player(Drift) 0 0.5 370 0
wait 2.5
place @Player(Drift) 0 0.5 398.8 0
frames 3
expect field DriftManager.crash == 2
place @Player(Drift) 0 0.5 370 0
wait 3
place @Player(Drift) 0 0.5 398.8 0
frames 3
expect field DriftManager.gameoverf == true
expect log "gameover"
expect active @CanvasOver
expect hidden @CanvasFinish
expect text @HUD/CrashBox/Crash == "0/3"
expect field DriftManager.crash == 0
expect field CarController.canControl == false
expect field CarController.engineRunning == false
# The clock stops at 0 once the level is lost.
wait 1
expect field DriftManager.time == 0

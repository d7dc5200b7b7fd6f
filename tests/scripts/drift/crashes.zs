# Collisions: each throws away the drift in progress and turns both labels red for 0.5 s; a crash
# counts only outside the 3 s grace after the last one, and the third loses the level with "3 crashes".
wait 1
pref drlevels = 2
load drift
wait 5
expect text @HUD/CrashBox/Crash == "0/3"

# Driven nose first into the map's north wall at the end of a 1 s drift: a run-up of 13.5 m.
place @Player(Drift) 0 0.5 383.5 0
drive throttle=1 steer=0
wait 2.1
drift on
wait 1
expect field DriftManager.crash == 0
expect field DriftManager.currentDriftPoint > 50
frames 4
drift off
frames 1
expect field DriftManager.crash == 1
expect text @HUD/CrashBox/Crash == "1/3"
# Only what the drift earned in the frames after the hit is banked, not its first second.
expect field DriftManager.totalDriftPoint < 20
expect field @HUD/TotalBox/Total:Text.color == "1.000000 0.000000 0.000000 1.000000"
expect field @HUD/DriftCanvas/Current:Text.color == "1.000000 0.000000 0.000000 1.000000"
wait 0.3
expect field @HUD/TotalBox/Total:Text.color == "1.000000 0.000000 0.000000 1.000000"
wait 0.3
expect field @HUD/TotalBox/Total:Text.color == "1.000000 1.000000 1.000000 1.000000"
expect field @HUD/DriftCanvas/Current:Text.color != "1.000000 0.000000 0.000000 1.000000"

# Backed off and driven in again, about 2 s after the first: a hit (the labels go red) but no crash.
drive throttle=0 brake=1
wait 0.5
drive throttle=1 brake=0
wait 1.2
expect field @HUD/TotalBox/Total:Text.color == "1.000000 0.000000 0.000000 1.000000"
expect field DriftManager.crash == 1
expect field DriftManager.crashed == true

# Once more, past the grace: the second crash.
drive throttle=0 brake=1
wait 0.5
drive throttle=1 brake=0
wait 1.5
expect field DriftManager.crash == 2

# And again after a pause, more than 3 s after the second: the third, which loses the level.
drive throttle=0 brake=1
wait 0.5
drive throttle=0 brake=0 handbrake=1
wait 2.5
drive throttle=1 handbrake=0
wait 1.5
expect field DriftManager.gameoverf == true
expect log "gameover"
expect active @CanvasOver
expect hidden @CanvasFinish
# The panel says why, and the label keeps the count that lost (the counter itself starts again).
expect text @HUD/CrashBox/Crash == "3/3"
expect text @CanvasOver/Why == "3 crashes"
expect field DriftManager.crash == 0
expect field CarController.canControl == false
expect field CarController.engineRunning == false
# The clock stops at 0 once the level is lost.
wait 1
expect field DriftManager.time == 0

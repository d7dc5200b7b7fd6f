# Hits: a counted hit opens a 3 s grace in which contacts are not counted; the second counted hit
# ends the run. Level 2 has a parked car beside its slot at (-4.37, -4.8); the car is pushed into it.
# Timed against the prefab's own wheel travel: the tuning applier's normal preset (0.1 m) makes the
# car touch the slot's neighbour again on the second placement, so keep the travel the car has.
pref airp = 99
pref prklevels = 2
load park
wait 4.5
expect text @HudCanvas/Hud/Hits/Count == "0/2"
place @Player(Drift) -3.2 0 -4.8 0
frames 3
expect field ParkManager.crash == 1
expect field ParkManager.crashed == true
frames 1
expect text @HudCanvas/Hud/Hits/Count == "1/2"
# Again 1 s later: inside the grace, not counted.
place @Player(Drift) -1.6 0 -16 0
wait 1
place @Player(Drift) -3.2 0 -4.8 0
frames 3
expect field ParkManager.crash == 1
place @Player(Drift) -1.6 0 -16 0
wait 2.1
expect field ParkManager.crashed == false
expect hidden @CanvasOver
# 3 s after the first: counted, and the run is lost.
place @Player(Drift) -3.2 0 -4.8 0
frames 3
expect active @CanvasOver
expect hidden @CanvasFinish
expect field ParkManager.gameoverf == true
expect field CarController.canControl == false
# The panel says why and keeps the count that lost, though the counter starts again behind it.
expect text @HudCanvas/Hud/Hits/Count == "2/2"
expect text @CanvasOver/Box/Sub == "two hits"
expect field ParkManager.crash == 0
expect log "gameover"
# Lost: the slot no longer reacts to the car coming in.
place @Player(Drift) -1.6 0 -16 0
frames 2
place @Player(Drift) at @Slot
wait 3.5
expect field ParkManager.col == false
expect hidden @CanvasFinish

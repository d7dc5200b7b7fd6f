# Hits still count once the car is parked: the second one swaps the finish panel for the game over.
pref prklevels = 2
load park
wait 4.5
place @Player(Drift) at @Slot
wait 3.2
expect active @CanvasFinish
place @Player(Drift) -3.2 0 -4.8 0
frames 3
expect field ParkManager.crash == 1
expect active @CanvasFinish
place @Player(Drift) -1.6 0 -16 0
wait 3.1
place @Player(Drift) -3.2 0 -4.8 0
frames 3
expect active @CanvasOver
expect hidden @CanvasFinish

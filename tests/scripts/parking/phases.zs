# The run's phase as the run core keeps it: the countdown until the car is handed over, then driving;
# lost on the second counted hit; continued once the continue clears the loss; finished when parked.
pref prklevels = 2
load park
frames 2
expect field ParkManager.phase == "countdown"
wait 4.5
expect field ParkManager.phase == "driving"
place @Player(Drift) -3.2 0 -4.8 0
frames 3
place @Player(Drift) -1.6 0 -16 0
wait 3.1
place @Player(Drift) -3.2 0 -4.8 0
frames 3
expect field ParkManager.phase == "lost"
set ParkManager.gameoverf = false
expect field ParkManager.phase == "continued"
# Let the car come to rest after the crash before it is put into the slot.
wait 3.5
place @Player(Drift) at @Slot
wait 3.5
expect field ParkManager.phase == "finished"
expect active @CanvasFinish

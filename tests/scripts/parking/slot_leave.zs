# Leaving the slot altogether turns the marking red and hides the hints; the car can come back in.
pref prklevels = 1
load park
wait 4.5
place @Player(Drift) at @Slot
wait 1
place @Player(Drift) 0 0 -12 0
frames 2
expect field ParkManager.col == false
expect field ParkManager.col2 == false
expect field ParkManager.marking == "red"
expect hidden @HudCanvas/Hints/ready
expect hidden @HudCanvas/Hints/wait
expect hidden @HudCanvas/Hints/oke
place @Player(Drift) at @Slot
frames 2
expect field ParkManager.marking == "blue"
wait 3.1
expect active @CanvasFinish

# The slot of level 1 (centre 0 0 -3, facing +z): both triggers held for 3 s of frame time park the
# car; leaving one of them starts the hold again from 3 s.
pref prklevels = 1
load park
wait 4.5
expect field ParkManager.marking == "white"
expect hidden @HudCanvas/Hints/ready
expect hidden @HudCanvas/Hints/wait
place @Player(Drift) at @Slot
frames 2
expect field ParkManager.col == true
expect field ParkManager.col2 == true
expect field ParkManager.marking == "blue"
expect active @HudCanvas/Hints/wait
expect hidden @HudCanvas/Hints/ready
# 2.5 s into the hold, 1.2 m forward: out of "col2" (behind), still in "col1" (ahead).
wait 2.5
expect hidden @CanvasFinish
place @Player(Drift) 0 0 -1.8 0
frames 2
expect field ParkManager.col == true
expect field ParkManager.col2 == false
expect field ParkManager.marking == "yellow"
expect active @HudCanvas/Hints/ready
expect hidden @HudCanvas/Hints/wait
expect field ParkManager.say == 3
# Back in: the hold needs the full 3 s again, not the 0.5 s that were left.
place @Player(Drift) at @Slot
wait 2.9
expect hidden @CanvasFinish
wait 0.2
expect active @CanvasFinish
expect field ParkManager.marking == "green"
expect field ParkManager.say == 1000
expect hidden @HudCanvas/Hints/wait
expect pref PerfectLevel == 1
expect pref OpenLevel == 2

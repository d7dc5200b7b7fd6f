# The drift continue on a level lost on time: 20 s plus the time left when the effect started
# (none, as the panel came up with the clock at 0), two crashes counted, so the next crash loses
# the level again.
wait 1
pref drlevels = 2
load drift
wait 5
set DriftManager.time = 0.5
wait 0.6
expect field DriftManager.gameoverf == true
expect active @CanvasOver
frames 1
expect field watchad1drift.time == 0
expect field watchad1drift.timeek == 20
wait 1.1
tap @CanvasOver/Continue
ads finish
frames 1
expect hidden @CanvasOver
expect field DriftManager.gameoverf == false
expect field DriftManager.crash == 2
expect field DriftManager.time ~= 20 tol 0.1
expect field CarController.canControl == true
wait 1
expect field DriftManager.time ~= 19 tol 0.1

# Into the north wall: the third crash, lost again.
place @Player(Drift) 0 0.5 382 0
drive throttle=1 steer=0
wait 3.5
expect field DriftManager.gameoverf == true
expect active @CanvasOver
drive throttle=0

# A continue with time still on the clock (the effect's figure set as a script would): 20 s on top.
set watchad1drift.time = 7.5
call watchad1drift.WatchAd
frames 1
expect field DriftManager.time ~= 27.5 tol 0.1

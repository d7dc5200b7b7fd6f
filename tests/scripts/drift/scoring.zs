# Drift points: every drifting frame starts an award timer (first 2.5 points after 0.1 s, then 2.5
# every second), so a drift's points grow with its length squared and with the frame rate, and join
# the total only once the drift ends.
wait 1
pref drlevels = 1
load drift
frames 2
drift off
# After the countdown, when the labels show.
wait 4.5

# 1 s at 60 frames per second: about 135.
drift on
wait 1
expect field DriftManager.totalDriftPoint == 0
expect active @HUD/DriftCanvas
drift off
frames 1
expect field DriftManager.totalDriftPoint ~= 135 tol 3
expect field DriftManager.currentDriftPoint == 0
expect hidden @HUD/DriftCanvas

# 2 s: about 420, not twice 135.
set DriftManager.totalDriftPoint = 0
drift on
wait 2
drift off
frames 1
expect field DriftManager.totalDriftPoint ~= 420 tol 5

# The same 2 s at 30 frames per second: about 210.
fps 30
set DriftManager.totalDriftPoint = 0
drift on
wait 2
drift off
frames 1
expect field DriftManager.totalDriftPoint ~= 210 tol 5

# Shorter than 0.1 s: nothing.
fps 60
set DriftManager.totalDriftPoint = 0
drift on
frames 5
drift off
frames 1
wait 1
expect field DriftManager.totalDriftPoint == 0

# The labels: the total to the nearest whole number with halves to even, the drift in progress rounded up.
set DriftManager.totalDriftPoint = 2.5
frames 1
expect text @HUD/TotalBox/Total == "2"
set DriftManager.totalDriftPoint = 7.5
frames 1
expect text @HUD/TotalBox/Total == "8"
drift on
set DriftManager.currentDriftPoint = 7.5
frames 1
expect text @HUD/DriftCanvas/Current == "8"
drift off

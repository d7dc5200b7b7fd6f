# A drift level in play, as docs/screenshot-drift_play.png shows it (scripts/screenshots.sh): the car
# thrown sideways with the first gate behind it, the arrow pointing back at the gate, the labels up.
wait 1
pref drlevels = 4
load drift
wait 5
place @Player(Drift) -152 0.05 -225 180
set DriftManager.totalDriftPoint = 842.5
drive throttle=1 steer=0
wait 2.6
drive throttle=1 steer=1 handbrake=1
drift on
wait 0.8
drive throttle=1 steer=-0.5 handbrake=0
wait 0.4
expect active @Cars/Car1/Player(Drift)/hedefsec
expect field @hedefsec:hedefalma.target == Checkpoint1
expect active @HUD/DriftCanvas
expect text @HUD/TotalBox/Total == "842"
expect field DriftManager.gameoverf == false

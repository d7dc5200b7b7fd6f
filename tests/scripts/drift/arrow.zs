# The target arrow: each gate claims it as it appears, hides it within 0.4 s, and from then on the
# arrow shows only while the gate is off screen. Passing a gate hands the arrow to the next one and
# moves the gate's flag there.
wait 1
pref drlevels = 1
load drift
frames 2
expect field @hedefsec:hedefalma.target == Checkpoint1
wait 0.45
expect hidden @Cars/Car1/Player(Drift)/hedefsec
expect log "gör"
# The flag of gate 1 stands at gate 2.
expect field @Checkpoint1:DriftPoint.flagfake == Flag

# After the countdown the driving camera looks down the road at gate 1; turned round, the gate
# leaves the view and the arrow shows.
wait 4
place @Player(Drift) -150 0.05 -262 180
wait 2
expect log "kör"
expect active @Cars/Car1/Player(Drift)/hedefsec

# Through gate 1: gate 2 takes the arrow.
place @Player(Drift) at @Checkpoint1
frames 3
expect field @hedefsec:hedefalma.target == Checkpoint2
wait 0.3
expect hidden @Checkpoint1

# Hold zones: 3 s of unbroken presence, then 1 s later the next gate appears and the zone goes.
# Leaving resets the hold, so 2.9 s, out, and back in needs a full 3 s again.
wait 1
pref drlevels = 3
load drift
wait 5
# Through the first gate: the zone appears.
place @Player(Drift) at @Checkpoint1
frames 3
expect active @Zone1
expect hidden @Checkpoint2

place @Player(Drift) at @Zone1
frames 3
expect active @Zone1/Board/ready
wait 1.1
expect active @Zone1/Board/wait
expect hidden @Zone1/Board/ready
wait 1.7
expect field @Zone1:zonepoint.zaman > 0
place @Player(Drift) at @Start
frames 3
expect field @Zone1:zonepoint.zaman == 3
expect hidden @Zone1/Board/wait

place @Player(Drift) at @Zone1
wait 2.9
expect field @Zone1:zonepoint.zaman > 0
expect hidden @Zone1/Board/okey
expect hidden @Checkpoint2
wait 0.2
expect active @Zone1/Board/okey
expect hidden @Checkpoint2
wait 1.1
expect hidden @Zone1
expect active @Checkpoint2
expect field DriftCourse.remaining == 4

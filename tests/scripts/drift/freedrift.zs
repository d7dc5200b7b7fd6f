# Free drift: half the level's points per drift (1.25 a firing), no clock, no crashes; a collision
# throws the drift away. The 100 s challenge: its total label freezes when its clock runs out, with a
# drift still in progress banked into it.
wait 1
load driftfree1
wait 5
expect scene == driftfree1
drift off
frames 2
drift on
wait 1
expect active @HUD/FreeLabels/Current
drift off
frames 2
expect field fredrift.totalDriftPoint ~= 67.5 tol 2
expect text @HUD/FreeLabels/TotalBox/Total == "68"
expect hidden @HUD/FreeLabels/Current
drift on
frames 5
drift off
frames 1
wait 0.5
expect field fredrift.totalDriftPoint ~= 67.5 tol 2

# Nose into a wall mid-drift: the drift is lost, the total kept, both labels red for 0.5 s.
drift on
wait 1
place @Player(Drift) 0 0.5 398.8 0
frames 2
expect field fredrift.currentDriftPoint < 5
expect field @HUD/FreeLabels/TotalBox/Total:Text.color == "1.000000 0.000000 0.000000 1.000000"
drift off
frames 1
expect field fredrift.totalDriftPoint < 75
wait 0.6
expect field @HUD/FreeLabels/TotalBox/Total:Text.color == "1.000000 1.000000 1.000000 1.000000"

# The challenge pad swaps in the challenge car with its own clock.
place @Player(Drift) at @ChallengePad
frames 3
expect active @Challenger
expect active @HUD/ChallengeLabels
expect hidden @HUD/FreeLabels
expect field CarDrifting.time > 99
set CarDrifting.time = 1.5
drift on
wait 2
expect field CarDrifting.isGameOver == true
expect log "gameover"
expect field CarDrifting.time == 0
expect field CarDrifting.totalDriftPoint == 135
expect text @HUD/ChallengeLabels/TotalBox/Total == "135"
expect field @HUD/ChallengeLabels/ClockBox/Clock:Text.color == "1.000000 0.000000 0.000000 1.000000"
expect text @HUD/ChallengeLabels/ClockBox/Clock == "0"
drift off
frames 1
# Later drifts still count but no longer show.
drift on
wait 1
drift off
frames 1
expect field CarDrifting.totalDriftPoint > 190
expect text @HUD/ChallengeLabels/TotalBox/Total == "135"

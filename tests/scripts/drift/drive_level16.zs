# Level 16 can be driven to its finish: the computer driver takes the player's car round the
# course as a player would (no placing by hand), through every gate and hold zone, inside the clock.
wait 1
pref drlevels = 16
pref dr16p = -1
load drift
wait 4.2
call DriftPilot.engage
wait 95
expect field DriftManager.finishf == true
expect field DriftManager.gameoverf == false
expect field DriftCourse.remaining == 0
expect field DriftManager.time > 10
expect active @CanvasFinish
expect pref dr16p >= 0
expect pref drOpenLevel == 17

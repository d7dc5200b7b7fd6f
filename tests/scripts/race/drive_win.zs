# The race can be won by driving: the computer driver takes the player's car round both laps and down
# the finish lane through its own inputs (nothing placed by hand), opening every checkpoint in order,
# and crosses the line ahead of the three racers.
wait 1
pref paras = 0
load race
wait 4
call RacePilot.engage
wait 6.2
# Past the first checkpoint, the second is open and the third still closed.
wait 12
expect hidden @RacePoint1
expect active @RacePoint2
expect hidden @RacePoint3
expect hidden @BackGate
expect text @HudCanvas/Hud/Lap/Count == "2 / 1"
# Lap 2: the lap marker has counted the player; the second lap's chain is open.
wait 85
expect text @HudCanvas/Hud/Lap/Count == "2 / 2"
expect hidden @RacePoint3
expect field RaceFinish.finishf == false
wait 75
expect field RaceFinish.finishf == true
expect field RaceFinish.gameoverf == false
expect active @CanvasFinish
expect hidden @CanvasOver
expect hidden @RacePoint7
expect active @TrackGate
expect hidden @FinishGate
expect field RaceTime.say == false
expect field RaceFinish.sureint > 100
expect field RaceFinish.sureint < 170
expect pref RaceTimeScore > 100
expect pref paras > 2000

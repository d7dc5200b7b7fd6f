# The pack in the first corner, as docs/screenshot-race_first_corner.png shows it
# (scripts/screenshots.sh): the player's car, driven by the computer driver from a late start,
# following the three racers through turn 1 on the first lap.
wait 1
load race
wait 11.6
call RacePilot.engage
wait 11.2
expect field RaceFinish.gameoverf == false
expect text @HudCanvas/Hud/Lap/Count == "2 / 1"

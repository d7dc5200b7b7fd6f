# The four-car race as the peer comparison runs it: the player's car driven by its computer driver
# and the three racers, 130 s of game time from the grid (10 s of countdown, then 120 s of racing).
load race
wait 10
call RacePilot.engage
wait 120

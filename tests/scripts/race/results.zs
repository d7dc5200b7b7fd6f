# Both result panels list the four places as the race stood when it was decided: the car across the
# line first with the race time, the others in order behind it.
wait 1
load race
wait 10.3
place @Racer3 at @Finish
frames 2
expect text @CanvasOver/Box/Places/Name1 == "1. RIVAL 3"
expect text @CanvasOver/Box/Places/Time1 == "0:00.3"
expect text @CanvasOver/Box/Places/Name4 == "4. RIVAL 2"
# The player first: the finish panel's list starts with the player.
load race
wait 12
place @Cars/Car1/Player(Drift) at @Finish
frames 2
expect active @CanvasFinish
expect text @CanvasFinish/Box/Places/Name1 == "1. YOU"
expect text @CanvasFinish/Box/Places/Time1 == "0:02.0"
expect text @CanvasFinish/Box/Places/Name2 != ""

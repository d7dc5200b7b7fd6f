# All three racers drive the two laps and the finish lane on their own, without getting stuck and
# close together: none needs more than 1.5 times as long as the fastest. The finish is moved out of
# the way so that the first racer's arrival does not stop the other two.
fps 30
wait 1
load race
wait 1
place @Finish 0 300 0
wait 9.2
# Lap 1 done by all three (about 46 markers a lap), none finished yet.
wait 85
expect field @Racer1:RouteDriver.currentMarker > 47
expect field @Racer2:RouteDriver.currentMarker > 47
expect field @Racer3:RouteDriver.currentMarker > 47
# The fastest needs at least 140 s ...
wait 55
expect field @Racer1:RouteDriver.finished == false
expect field @Racer2:RouteDriver.finished == false
expect field @Racer3:RouteDriver.finished == false
# ... and all three are through by 175 s, well inside 1.5 times that.
wait 35
expect field @Racer1:RouteDriver.finished == true
expect field @Racer2:RouteDriver.finished == true
expect field @Racer3:RouteDriver.finished == true

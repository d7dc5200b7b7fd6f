# A police car that leaves the land is put back on the nearest street, as the player's car is: past the
# north edge (it would fall for ever) and into the harbour, during the start countdown and after the
# chase is over, when the driver only waits.
load police
frames 2
place @Police1 0 3 260
place @Police2 40 3 -200
wait 2
expect field @Police1:PoliceDriver.recovered >= 1
expect field @Police2:PoliceDriver.recovered >= 1
set PoliceManager.health = 0
wait 2
place @Police1 300 3 0
place @Police3 -20 3 -190
wait 2
expect field @Police1:PoliceDriver.recovered >= 2
expect field @Police3:PoliceDriver.recovered >= 1
expect active @CanvasOver

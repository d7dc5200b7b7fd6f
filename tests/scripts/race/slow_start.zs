# A player who stands at GO: the racers see the car on the grid and go round it instead of shoving it
# down the road, and are all ahead of it a few seconds later.
wait 1
load race
wait 11
expect field @Cars/Car1/Player(Drift):CarController.speed < 1
wait 6
expect field @Cars/Car1/Player(Drift):CarController.speed < 1
expect field RacePositions.place == 4

# The race grid during the start count, as docs/screenshot-race_grid.png shows it
# (scripts/screenshots.sh): the four cars on their slots under the start gantry, "3" on screen.
wait 1
load race
wait 6.3
expect active @Countdown/Say3
expect field @Cars/Car1/Player(Drift):CarController.canControl == false

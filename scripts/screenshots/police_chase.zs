# The police chase, as docs/screenshot-police_chase.png shows it (scripts/screenshots.sh): the player's
# car on the harbour street facing the way the first police car comes in, light bar flashing, the
# clock and the health bar up.
ads fill off
load police
frames 2
place @Player(Drift) 0 0.2 -144 -90
wait 9.4
expect field @Police1:PoliceDriver.mode >= 2

# The main menu driven by the keyboard, as docs/screenshot-menu_focus.png shows it
# (scripts/screenshots.sh): the ring on the drift button and the keys' hint at the bottom.
load MainMenu
wait 1.5
expect scene == Garage
key enter down
frames 1
key enter up
frames 1
key right down
frames 1
key right up
key right down
frames 1
key right up
frames 30
expect focus @DriftButton

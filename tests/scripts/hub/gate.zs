# The press-to-start gate: the garage opens behind a prompt, and the first press shows the menu.
frames 2
expect scene == Garage
expect active @PressToStart
expect hidden @MainMenu
expect hidden @Money
wait 1
expect hidden @MainMenu
touch 960 540
expect active @MainMenu
expect active @Money
expect hidden @PressToStart
# From now on a press reaches the menu's buttons.
tap @ParkingButton
expect active @ParkPanel

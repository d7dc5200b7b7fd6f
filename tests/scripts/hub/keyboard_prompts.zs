# The main menu's prompts and the more-games screen with the keyboard: the ring stays on the prompt
# over the menu, Escape says "later", and Escape closes the more-games screen.
# The more-games screen asks a local port nobody listens on.
setting promo.endpoint = "http://127.0.0.1:9/arabalar/vexta.php"
frames 2
expect scene == Garage
key enter down
frames 1
key enter up
frames 1
expect active @MainMenu
# 2nd opening: the rate-us prompt over the menu.
load Garage
frames 2
key space down
frames 1
key space up
frames 1
expect active @rateusimage
# The ring starts on the prompt's own answer; the menu below is out of reach.
key down down
frames 1
key down up
expect focus @rateusimage/Box/RateButton
key right down
frames 1
key right up
expect focus @rateusimage/Box/LaterButton
key down down
frames 1
key down up
expect focus @rateusimage/Box/LaterButton
key escape down
frames 1
key escape up
frames 1
expect hidden @rateusimage
expect pref rateok == 0
expect focus @ParkingButton
# The more-games screen, and back.
key up down
frames 1
key up up
expect focus @MoreGamesButton
key enter down
frames 1
key enter up
wait 1
expect scene == promo
key escape down
frames 1
key escape up
wait 1.5
expect scene == Garage

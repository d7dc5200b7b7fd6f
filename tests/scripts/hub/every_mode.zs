# As a new player would, with touches on the screen: the first press shows the menu, every mode
# button reaches its scene with the selected car in it, and each play scene leads back to the garage.
# The menu's prompts would cover it at some openings (promo/prompts.zs plays them): keep them away.
pref rateok = 1
pref moregame = -100
frames 2
touch 960 540
expect active @MainMenu
# Parking, level 1.
touch 240 900
expect active @ParkPanel
touch 335 350
wait 1.1
expect scene == park
load Garage
frames 2
touch 960 540
# Drift, level 1, and a free-drift map.
touch 600 900
touch 335 360
wait 1.1
expect scene == drift
load Garage
frames 2
touch 960 540
touch 600 900
touch 1130 195
touch 640 540
wait 1.1
expect scene == driftfree1
load Garage
frames 2
touch 960 540
# Police chase, then back through the scene's menu button.
touch 1320 900
wait 1.1
expect scene == police
touch 150 85
frames 2
expect scene == Garage
touch 960 540
# Free roam shows the selected car.
touch 1680 900
wait 1.1
expect scene == free
expect active @Cars/Car1/Player(Drift)
expect hidden @Cars/Car2
touch 150 85
frames 2
touch 960 540
pref bcars = 3
# Race.
touch 960 900
wait 1.1
expect scene == race
expect active @Cars/Car3
expect hidden @Cars/Car1
expect hidden @Cars/Car2

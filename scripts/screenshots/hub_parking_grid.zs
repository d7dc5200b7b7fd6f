# docs/screenshot-hub_parking_grid.png: the parking grid after six levels were won (level 7 open).
load MainMenu
frames 1
pref OpenLevel = 7
pref PerfectLevel = 6
frames 2
touch 960 540
tap @ParkingButton
wait 0.5

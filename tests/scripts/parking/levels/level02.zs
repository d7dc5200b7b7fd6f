# Level 2 can be parked by driving: nose first between two parked cars, a little to the side.
# From the menu into the level; the level-check driver then takes car 2 from "Start" along the
# level's way through the car's own inputs (nothing placed by hand) into the slot and holds it.
pref bcars = 2
pref paras = 0
pref OpenLevel = 18
frames 2
touch 960 540
tap @ParkingButton
tap @ParkLevel2
wait 1.2
expect scene == park
expect active @Level2
wait 4.5
call ParkPilot.go
wait 32
expect active @CanvasFinish
expect hidden @CanvasOver
expect field ParkManager.crash <= 1
expect field ParkManager.marking == "green"
expect pref paras == 1500
expect pref PerfectLevel == 2

# Level 15 can be parked by driving: reversed into a walled garage.
# From the menu into the level; the level-check driver then takes car 3 from "Start" along the
# level's way through the car's own inputs (nothing placed by hand) into the slot and holds it.
pref bcars = 3
pref paras = 0
pref OpenLevel = 18
frames 2
touch 960 540
tap @ParkingButton
tap @ParkLevel15
wait 1.2
expect scene == park
expect active @Level15
wait 4.5
call ParkPilot.go
wait 42
expect active @CanvasFinish
expect hidden @CanvasOver
expect field ParkManager.crash <= 1
expect field ParkManager.marking == "green"
expect pref paras == 2400
expect pref PerfectLevel == 15

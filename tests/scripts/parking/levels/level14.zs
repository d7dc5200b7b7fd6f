# Level 14 can be parked by driving: out of a narrow walled lane, a right turn into a bay.
# From the menu into the level; the level-check driver then takes car 2 from "Start" along the
# level's way through the car's own inputs (nothing placed by hand) into the slot and holds it.
pref bcars = 2
pref paras = 0
pref OpenLevel = 18
frames 2
touch 960 540
tap @ParkingButton
tap @ParkLevel14
wait 1.2
expect scene == park
expect active @Level14
wait 4.5
call ParkPilot.go
wait 36
expect active @CanvasFinish
expect hidden @CanvasOver
expect field ParkManager.crash <= 1
expect field ParkManager.marking == "green"
expect pref paras == 1700
expect pref PerfectLevel == 14

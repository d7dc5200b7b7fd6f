# Level 6 can be parked by driving: through a gate that opens the way to a bay, reversed into.
# From the menu into the level; the level-check driver then takes car 3 from "Start" along the
# level's way through the car's own inputs (nothing placed by hand) into the slot and holds it.
pref bcars = 3
pref paras = 0
pref OpenLevel = 18
frames 2
touch 960 540
tap @ParkingButton
tap @ParkLevel6
wait 1.2
expect scene == park
expect active @Level6
wait 4.5
call ParkPilot.go
wait 44
expect active @CanvasFinish
expect hidden @CanvasOver
expect field ParkManager.crash <= 1
expect field ParkManager.marking == "green"
expect pref paras == 1163
expect pref PerfectLevel == 6
# Every stage was held and every gate driven through on the way.
expect hidden @Level6/Step1/Gate

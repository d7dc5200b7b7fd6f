# Level 5 can be parked by driving: a stage first, then round the corner into a bay.
# From the menu into the level; the level-check driver then takes car 2 from "Start" along the
# level's way through the car's own inputs (nothing placed by hand) into the slot and holds it.
pref bcars = 2
pref paras = 0
pref OpenLevel = 18
frames 2
touch 960 540
tap @ParkingButton
tap @ParkLevel5
wait 1.2
expect scene == park
expect active @Level5
wait 4.5
call ParkPilot.go
wait 56
expect active @CanvasFinish
expect hidden @CanvasOver
expect field ParkManager.crash <= 1
expect field ParkManager.marking == "green"
expect pref paras == 1650
expect pref PerfectLevel == 5
# Every stage was held and every gate driven through on the way.
expect hidden @Level5/Step1/Stage1

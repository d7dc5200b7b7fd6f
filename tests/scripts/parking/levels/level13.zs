# Level 13 can be parked by driving: a gate, then a stage, then a bay round the corner.
# From the menu into the level; the level-check driver then takes car 1 from "Start" along the
# level's way through the car's own inputs (nothing placed by hand) into the slot and holds it.
pref bcars = 1
pref paras = 0
pref OpenLevel = 18
frames 2
touch 960 540
tap @ParkingButton
tap @ParkLevel13
wait 1.2
expect scene == park
expect active @Level13
wait 4.5
call ParkPilot.go
wait 58
expect active @CanvasFinish
expect hidden @CanvasOver
expect field ParkManager.crash <= 1
expect field ParkManager.marking == "green"
expect pref paras == 1300
expect pref PerfectLevel == 13
# Every stage was held and every gate driven through on the way.
expect hidden @Level13/Step1/Gate
expect hidden @Level13/Step2/Stage1

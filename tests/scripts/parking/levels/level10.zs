# Level 10 can be parked by driving: two stages, then the slot.
# From the menu into the level; the level-check driver then takes car 1 from "Start" along the
# level's way through the car's own inputs (nothing placed by hand) into the slot and holds it.
pref bcars = 1
pref paras = 0
pref OpenLevel = 18
frames 2
touch 960 540
tap @ParkingButton
tap @ParkLevel10
wait 1.2
expect scene == park
expect active @Level10
wait 4.5
call ParkPilot.go
wait 64
expect active @CanvasFinish
expect hidden @CanvasOver
expect field ParkManager.crash <= 1
expect field ParkManager.marking == "green"
expect pref paras == 1080
expect pref PerfectLevel == 10
# Every stage was held and every gate driven through on the way.
expect hidden @Level10/Step1/Stage1
expect hidden @Level10/Step2/Stage2

# In the page, from a fresh store: the main menu into parking level 1, won by the level's pilot.
frames 2
touch 960 540
tap @ParkingButton
tap @ParkLevel1
wait 1.2
expect scene == park
expect active @Level1
wait 4.5
call ParkPilot.go
wait 24
expect active @CanvasFinish
expect field ParkManager.marking == "green"
expect pref paras == 1000
expect pref PerfectLevel == 1

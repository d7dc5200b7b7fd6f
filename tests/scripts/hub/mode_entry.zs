# Mode entry: the mode context, the parking panel's counter, the package settings, the blur.
frames 2
touch 960 540
tap @ParkingButton
expect pref levelhangi == 0
expect pref tiklandipark == 1
expect active @ParkPanel
expect hidden @MainMenu
expect hidden @Money
expect field @maincam:BlurEffect.on == true
expect field Menu.controlMode == 0
expect field Menu.behaviourPreset == 0
# Back to the main menu: the back button turns the blur off as well.
tap @ParkPanel/Back
expect active @MainMenu
expect active @Money
expect hidden @ParkPanel
expect field @maincam:BlurEffect.on == false
tap @ParkingButton
expect pref tiklandipark == 2

# Drift: buttons, preset 2, automatic gearbox, the numbered levels first.
tap @ParkPanel/Back
tap @DriftButton
expect pref levelhangi == 1
expect active @DriftPanel
expect active @Driftnumbers
expect hidden @Driftfrees
expect field Menu.controlMode == 1
expect field Menu.behaviourPreset == 2
expect field Menu.automaticGear == true
tap @FreeTab
expect active @Driftfrees
expect hidden @Driftnumbers
tap @LevelsTab
expect active @Driftnumbers

# After a race the gearbox stays automatic through the parking panel and a parking level.
tap @DriftPanel/Back
tap @RaceButton
wait 1.1
expect scene == race
load Garage
frames 2
touch 960 540
tap @ParkingButton
expect field Menu.automaticGear == true
tap @ParkLevel1
wait 1.1
expect scene == park
load Garage
frames 2
expect field Menu.automaticGear == true
expect field Menu.controlMode == 0
expect field Menu.behaviourPreset == 0

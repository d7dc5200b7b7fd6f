# Racing: every menu panel is hidden for 1 s with "levelhangi" already 1, then "race" loads.
frames 2
touch 960 540
tap @RaceButton
expect pref levelhangi == 1
expect hidden @MainMenu
expect hidden @Money
expect hidden @ParkPanel
expect hidden @DriftPanel
expect hidden @WheelPanel
expect hidden @Modified
expect field Menu.controlMode == 1
expect field Menu.behaviourPreset == 1
expect field Menu.automaticGear == true
wait 0.95
expect scene == Garage
expect hidden @MainMenu
expect pref levelhangi == 1
wait 0.1
expect scene == race

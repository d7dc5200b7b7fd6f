# docs/screenshot-garage_hoodscoops.png: the hood-scoop list, the blower (8) fitted on car 3.
load MainMenu
frames 1
pref paras = 9400
pref bcars = 3
pref bcarsbta2 = 1
pref bkust8 = 1
pref bkust3 = 1
pref kaputp3 = 8
frames 2
touch 960 540
wait 1
tap @MenuCanvas/MainMenu/GarageButton
tap @GarageCanvas/Modified/HoodButton
wait 0.5

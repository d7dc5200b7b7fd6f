# docs/screenshot-garage_plate.png: the plate editor focused, a Turkish plate typed, seen on the car.
load MainMenu
frames 1
pref plate = "34 ŞİMŞEK"
frames 2
touch 960 540
wait 1
tap @MenuCanvas/MainMenu/GarageButton
tap @GarageCanvas/Modified/PlateButton
frames 1
touch 960 760
wait 0.3

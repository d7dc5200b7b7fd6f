# docs/screenshot-garage_wheels.png: the wheel list open, sets 2 and 6 bought and set 6 fitted.
load MainMenu
frames 1
pref paras = 18250
pref bwheel2 = 1
pref bwheel6 = 1
pref wheelp = 6
frames 2
touch 960 540
wait 1
tap @MenuCanvas/MainMenu/GarageButton
tap @GarageCanvas/Modified/WheelsButton
wait 0.5

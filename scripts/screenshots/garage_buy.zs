# docs/screenshot-garage_buy.png: the buy panel over wheel set 9 previewed on car 1, its price shown.
load MainMenu
frames 1
pref paras = 12000
frames 2
touch 960 540
wait 1
tap @MenuCanvas/MainMenu/GarageButton
tap @GarageCanvas/Modified/WheelsButton
wait 0.3
tap Menu.Lock_wheelbt[8]
wait 0.2

# docs/screenshot-garage_spoilers.png: the spoiler list, the drift wing (10) fitted on car 1.
load MainMenu
frames 1
pref paras = 7000
pref bspt10 = 1
pref bspt4 = 1
pref spoilerp = 10
frames 2
touch 960 540
wait 1
tap @MenuCanvas/MainMenu/GarageButton
tap @GarageCanvas/Modified/SpoilersButton
wait 0.7

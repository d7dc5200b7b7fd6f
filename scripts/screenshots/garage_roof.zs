# docs/screenshot-garage_roof.png: the roof-item list, the light bar (3) fitted on car 2.
load MainMenu
frames 1
pref paras = 2600
pref bcars = 2
pref bcarsbta1 = 1
pref btust3 = 1
pref tavanp2 = 3
frames 2
touch 960 540
wait 1
tap @MenuCanvas/MainMenu/GarageButton
tap @GarageCanvas/Modified/RoofButton
wait 0.5

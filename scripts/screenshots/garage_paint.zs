# docs/screenshot-garage_paint.png: car 2's paint panel, the body painted from the colour square.
load MainMenu
frames 1
pref bcars = 2
pref bcarsbta1 = 1
frames 2
touch 960 540
wait 1
tap @MenuCanvas/MainMenu/GarageButton
tap @GarageCanvas/Modified/PaintButton
frames 1
touch 880 760
wait 0.3

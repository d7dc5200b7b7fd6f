# docs/screenshot-garage_texture.png: car 1's paint panel with the flames texture on the body.
load MainMenu
frames 1
frames 2
touch 960 540
wait 1
tap @MenuCanvas/MainMenu/GarageButton
tap @GarageCanvas/Modified/PaintButton
frames 1
tap @GarageCanvas/PaintPanel1/Textures/Texture2
wait 0.3

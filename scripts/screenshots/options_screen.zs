# docs/screenshot-options_screen.png: the OPTIONS screen opened from the main menu.
load MainMenu
frames 1
pref paras = 12500
frames 2
touch 960 540
wait 1
tap @OptionsButton
frames 2

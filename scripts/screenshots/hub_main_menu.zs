# docs/screenshot-hub_main_menu.png: the main menu after the first press, with some money.
load MainMenu
frames 1
pref paras = 12500
frames 2
touch 960 540
wait 1

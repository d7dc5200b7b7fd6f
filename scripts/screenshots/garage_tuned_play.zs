# docs/screenshot-garage_tuned_play.png: car 1 tuned in the garage (wheel set 4, hood scoop 7, roof
# bars, GT wing, lowered with camber, the racing texture) standing in the free-drift map.
load MainMenu
frames 1
pref bcars = 1
pref wheelp = 4
pref kaputp = 7
pref tavanp = 1
pref spoilerp = 5
pref airp = 2
pref camberp = 1
pref cartexp = 12
pref paintc = 16777215
frames 2
load driftfree2
wait 6

# A round balance reads as plain digits on the finish panel: 99000 plus a reward of 1000 is "100000".
pref prklevels = 1
pref paras = 99000
load park
wait 4.5
place @Player(Drift) at @Slot
wait 2.9
frames 7
expect active @CanvasFinish
expect text @CanvasFinish/Box/Money == "99000"
frames 250
expect text @CanvasFinish/Box/Money == "100000"
expect text @CanvasFinish/Box/Reward == "+1000"

# A round balance reads as plain digits on the drift finish panel: 300 points pay 75 into 99925.
wait 1
pref drlevels = 2
pref paras = 99925
load drift
wait 5
set DriftManager.totalDriftPoint = 300
place @Player(Drift) at @Finish
wait 3
expect pref paras == 100000
expect text @CanvasFinish/Money == "100000"
expect text @CanvasFinish/Reward == "+75"

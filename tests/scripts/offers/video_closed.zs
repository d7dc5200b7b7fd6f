# A video closed before its end pays nothing, and the offer is still there for another try.
pref prklevels = 2
load park
wait 4.5
pref paras = 0
place @Player(Drift) at @Slot
wait 3.2
expect pref paras == 1500
wait 1.1
tap @CanvasFinish/Box/Double
expect ad rewarded
ads skip
frames 2
expect pref paras == 1500
expect active @CanvasFinish/Box/Double
# No video is ready now; the offer asks for one and is usable again once it has come.
expect unusable @CanvasFinish/Box/Double
wait 1.2
expect usable @CanvasFinish/Box/Double
tap @CanvasFinish/Box/Double
ads finish
frames 2
expect pref paras == 3000

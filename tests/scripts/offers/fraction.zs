# A result display whose reward figure is 250.7: the double pays 250 once more and shows "+500",
# on the parking and the drift result panels alike.
pref prklevels = 1
load park
wait 4.5
pref paras = 0
place @Player(Drift) at @Slot
wait 3.2
pref paras = 7000
set Paraver.money = 250.7
call watchad2.WatchAd2
expect pref paras == 7250
expect text @CanvasFinish/Box/Money == "7250"
expect text @CanvasFinish/Box/Reward == "+500"
expect field watchad2.parasa == 250
expect field watchad2.givesa == 500

# Drift: the display's figure is set and the double pressed in the same frame, since the display
# works its figure out again every frame.
pref drlevels = 1
load drift
wait 4.5
place @Player(Drift) at @Finish
frames 3
expect active @CanvasFinish
pref paras = 7000
set Paraverdrift.money = 250.7
call watchad2drift.WatchAd2
expect pref paras == 7250
expect text @CanvasFinish/Money == "7250"
expect text @CanvasFinish/Reward == "+500"
frames 3
expect hidden @CanvasFinish/Double
expect text @CanvasFinish/Reward == "+500"

# Level rewards, paid into "paras" as the finish panel first shows, and the panel's count-up.
# Each run parks in level 1's slot with "prklevels" set to the level whose reward is checked.

# With 10000 before finishing level 1: the store holds 11000 the moment the panel shows, while the
# panel starts at 10000 and counts up by 5 a frame to 11000, "+" counting from 0 to 1000.
pref prklevels = 1
pref paras = 10000
load park
wait 4.5
place @Player(Drift) at @Slot
wait 2.9
frames 6
expect hidden @CanvasFinish
expect pref paras == 10000
frames 1
expect active @CanvasFinish
expect pref paras == 11000
expect text @CanvasFinish/Box/Money == "10000"
expect text @CanvasFinish/Box/Reward == "+0"
frames 100
expect text @CanvasFinish/Box/Money == "10500"
expect text @CanvasFinish/Box/Reward == "+495"
frames 150
expect text @CanvasFinish/Box/Money == "11000"
expect text @CanvasFinish/Box/Reward == "+1000"
expect field Paraver.money == 1000
expect pref paras == 11000

# Levels 2 and 4 pay 1500, level 6 pays 1163 (the count ends on it exactly), level 18 pays 2500.
pref paras = 0
pref prklevels = 1
load park
wait 4.5
pref prklevels = 2
place @Player(Drift) at @Slot
wait 3.2
expect pref paras == 1500

pref paras = 0
pref prklevels = 1
load park
wait 4.5
pref prklevels = 4
place @Player(Drift) at @Slot
wait 3.2
expect pref paras == 1500

pref paras = 0
pref prklevels = 1
load park
wait 4.5
pref prklevels = 6
place @Player(Drift) at @Slot
wait 3.2
expect pref paras == 1163
wait 5
expect text @CanvasFinish/Box/Money == "1163"
expect text @CanvasFinish/Box/Reward == "+1163"

pref paras = 0
pref prklevels = 1
load park
wait 4.5
pref prklevels = 18
place @Player(Drift) at @Slot
wait 3.2
expect pref paras == 2500

# Unlock progress written at the finish, for the level number "prklevels" holds when the car parks.
# Each run parks in level 1's slot with the level number set to the case being checked.

# Level 17 opens level 18 whatever "OpenLevel" held, even more than 18.
pref OpenLevel = 25
pref PerfectLevel = 3
pref prklevels = 1
load park
wait 4.5
pref prklevels = 17
place @Player(Drift) at @Slot
wait 3.2
expect active @CanvasFinish
expect pref OpenLevel == 18
expect pref PerfectLevel == 17

# Level 18 marks itself done whatever "PerfectLevel" held, and leaves "OpenLevel" alone.
pref OpenLevel = 7
pref PerfectLevel = 30
pref prklevels = 1
load park
wait 4.5
pref prklevels = 18
place @Player(Drift) at @Slot
wait 3.2
expect active @CanvasFinish
expect pref PerfectLevel == 18
expect pref OpenLevel == 7

# Replaying level 3 after level 10 was done changes neither.
pref OpenLevel = 11
pref PerfectLevel = 10
pref prklevels = 3
load park
wait 4.5
pref prklevels = 3
place @Player(Drift) at @Slot
wait 3.2
expect active @CanvasFinish
expect pref PerfectLevel == 10
expect pref OpenLevel == 11

# A first finish of level 5 raises both.
pref OpenLevel = 5
pref PerfectLevel = 4
pref prklevels = 1
load park
wait 4.5
pref prklevels = 5
place @Player(Drift) at @Slot
wait 3.2
expect pref PerfectLevel == 5
expect pref OpenLevel == 6

# A level number outside 1..18 shows the finish panel and writes nothing.
pref OpenLevel = 2
pref PerfectLevel = 1
pref paras = 500
pref prklevels = 1
load park
wait 4.5
pref prklevels = 0
place @Player(Drift) at @Slot
wait 3.2
expect active @CanvasFinish
expect pref PerfectLevel == 1
expect pref OpenLevel == 2
expect pref paras == 500

# The result panels' buttons: each asks for an interstitial and hides the banner the finish or the
# game over showed, then loads: the next level, the same level again, or the garage.

# Next after level 4 plays level 5 in the same scene.
pref prklevels = 4
load park
wait 4.5
place @Player(Drift) at @Slot
wait 3.2
# The finish asked for the banner; it shows once loaded.
wait 2
expect ad banner
tap @CanvasFinish/Box/Next
expect ad interstitial
expect no ad banner
ads skip
wait 0.2
expect scene == park
expect pref prklevels == 5
expect active @Level5
expect hidden @Level4
expect hidden @CanvasFinish

# Next after level 18 stays on 18 and returns to the garage.
ads fill off
pref prklevels = 1
load park
wait 4.5
pref prklevels = 18
place @Player(Drift) at @Slot
wait 3.2
tap @CanvasFinish/Box/Next
wait 0.2
expect scene == Garage
expect pref prklevels == 18

# Restart from the game over plays the same level again; Menu goes to the garage.
pref prklevels = 2
load park
wait 4.5
place @Player(Drift) -3.2 0 -4.8 0
frames 3
place @Player(Drift) -1.6 0 -16 0
wait 3.1
place @Player(Drift) -3.2 0 -4.8 0
frames 3
expect active @CanvasOver
tap @CanvasOver/Box/Restart
wait 0.2
expect scene == park
expect active @Level2
expect hidden @CanvasOver
expect text @HudCanvas/Hud/Hits/Count == "0/2"
wait 4.5
place @Player(Drift) at @Slot
wait 3.2
tap @CanvasFinish/Box/Menu
wait 0.2
expect scene == Garage
expect pref prklevels == 2

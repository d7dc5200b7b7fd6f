# The lost panel is a dialog: the keyboard's ring starts on RESTART (not on the video offer), and the
# VIEW button under it can no longer be touched.
pref airp = 99
pref prklevels = 2
load park
wait 4.5
place @Player(Drift) -3.2 0 -4.8 0
frames 3
place @Player(Drift) -1.6 0 -16 0
wait 3.2
place @Player(Drift) -3.2 0 -4.8 0
frames 3
place @Player(Drift) -1.6 0 -16 0
wait 1
expect active @CanvasOver
key down down
frames 1
key down up
frames 1
expect focus @CanvasOver/Box/Restart
# VIEW, at the top right of the hud.
touch 1780 195
frames 2
expect hidden @TopCamera

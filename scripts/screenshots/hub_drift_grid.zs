# docs/screenshot-hub_drift_grid.png: the drift grid after four levels were won, with their scores.
load MainMenu
frames 1
pref drOpenLevel = 5
pref dr1p = 1240
pref dr2p = 860
pref dr3p = 2315
pref dr4p = 1720
frames 2
touch 960 540
tap @DriftButton
wait 0.5

# The drift grid follows "drOpenLevel" within a frame, shows the stored scores, and its level and
# free-drift buttons load their scenes after 1 s.
pref drOpenLevel = 4
pref dr4p = 850
pref dr1p = 120
frames 2
expect text @DriftScore4 == "Score: 850"
expect text @DriftScore1 == "Score: 120"
# A level never finished, or finished with 0, shows no label.
expect text @DriftScore2 == ""
expect text @DriftScore18 == ""
expect usable @DriftLevel4
expect unusable @DriftLevel5
pref drOpenLevel = 6
frames 1
expect usable @DriftLevel6
expect unusable @DriftLevel7
# A count read lower later never locks a button again.
pref drOpenLevel = 2
frames 1
expect usable @DriftLevel6

touch 960 540
tap @DriftButton
tap @DriftLevel4
expect hidden @DriftPanel
expect hidden @MainMenu
wait 0.95
expect pref drlevels == 0
expect scene == Garage
wait 0.1
expect pref drlevels == 4
expect scene == drift

# The free-drift maps record nothing.
load Garage
frames 2
touch 960 540
tap @DriftButton
tap @FreeTab
tap @DriftFree2
wait 1.1
expect scene == driftfree2
expect pref drlevels == 4
load Garage
frames 2
touch 960 540
tap @DriftButton
tap @FreeTab
tap @DriftFree1
wait 1.1
expect scene == driftfree1
expect pref drlevels == 4

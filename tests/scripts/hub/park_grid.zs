# The parking grid follows "OpenLevel" and "PerfectLevel" within a frame; a level button writes its
# number only after the 1 s pause, then loads "park".
frames 2
touch 960 540
tap @ParkingButton
expect usable @ParkLevel1
expect unusable @ParkLevel2
expect hidden @ParkPerfect1
pref OpenLevel = 3
pref PerfectLevel = 5
frames 1
expect usable @ParkLevel3
expect unusable @ParkLevel4
expect active @ParkPerfect5
expect hidden @ParkPerfect6
pref OpenLevel = 18
frames 1
expect usable @ParkLevel18

tap @ParkLevel8
wait 0.95
expect pref prklevels == 0
expect scene == Garage
wait 0.1
expect pref prklevels == 8
expect scene == park

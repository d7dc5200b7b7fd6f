# The finish panel counts a 61 s win's 1220 up from +0, 5 a frame (scaled by the time scale), beside
# the balance rising from the old figure to the stored one; large balances read as plain digits.
wait 1
pref paras = 98780
pref RaceTimeScore = 0
load race
wait 10.3
set RaceTime.time = 61.2
frames 2
place @Cars/Car1/Player(Drift) at @Finish
frames 2
expect pref paras == 100000
expect field Paraverrace.money == 1220
expect field Paraverrace._givemoney == 98780
frames 10
expect field Paraverrace.givemoney > 0
expect field Paraverrace.givemoney < 100
expect text @CanvasFinish/Box/Reward != "+1220"
# Paused, the count holds.
timescale 0
frames 10
expect field Paraverrace.givemoney < 100
timescale 1
wait 5
expect field Paraverrace.givemoney == 1220
expect text @CanvasFinish/Box/Reward == "+1220"
expect text @CanvasFinish/Box/Money == "100000"

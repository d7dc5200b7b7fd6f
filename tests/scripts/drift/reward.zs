# The finish panel's count-up: with 300 points the reward figure is a third of them, 100, counted up
# by 5 a frame (scaled by the time scale), and the balance figure ends on the stored balance, which
# the finish raised by a quarter of the score.
wait 1
pref drlevels = 2
pref paras = 1000
load drift
wait 5
set DriftManager.totalDriftPoint = 300
place @Player(Drift) at @Finish
frames 2
expect pref paras == 1075
expect field Paraverdrift.money == 100
expect field Paraverdrift.totaldrift == 300
expect log "reklam"
frames 8
expect field Paraverdrift.givemoney > 0
expect field Paraverdrift.givemoney < 100
# Paused, the count holds.
timescale 0
frames 10
expect field Paraverdrift.givemoney < 100
timescale 1
wait 1
expect field Paraverdrift.givemoney == 100
expect text @CanvasFinish/Reward == "+100"
expect text @CanvasFinish/Money == "1075"

# The finish panel's count-up: with 300 points the finish pays a quarter of them, 75, and the panel's
# "+" figure is that payment, counted up by 5 a frame (scaled by the time scale), while the balance
# figure ends on the stored balance.
wait 1
pref drlevels = 2
pref paras = 1000
load drift
wait 5
set DriftManager.totalDriftPoint = 300
place @Player(Drift) at @Finish
frames 2
expect pref paras == 1075
expect field Paraverdrift.money == 75
expect field Paraverdrift.totaldrift == 300
expect log "reklam"
frames 8
expect field Paraverdrift.givemoney > 0
expect field Paraverdrift.givemoney < 75
# Paused, the count holds.
timescale 0
frames 10
expect field Paraverdrift.givemoney < 75
timescale 1
wait 1
expect field Paraverdrift.givemoney == 75
expect text @CanvasFinish/Reward == "+75"
expect text @CanvasFinish/Money == "1075"
# The double pays the figure the panel showed once more: 75 again, "+150" for the level in all.
call watchad2drift.WatchAd2
expect pref paras == 1150
expect text @CanvasFinish/Reward == "+150"
expect text @CanvasFinish/Money == "1150"

# The finish panel counting its reward up, as docs/screenshot-drift_finish.png shows it
# (scripts/screenshots.sh): 1500 points give a reward figure of 375, counted up 5 a frame beside the
# balance.
wait 1
pref drlevels = 9
pref paras = 5200
load drift
wait 5
set DriftManager.totalDriftPoint = 1500
place @Player(Drift) at @Finish
frames 40
expect active @CanvasFinish
expect pref paras == 5575
expect field Paraverdrift.money == 375
expect field Paraverdrift.givemoney > 150
expect field Paraverdrift.givemoney < 250

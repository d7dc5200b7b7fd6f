# The race finish panel counting up, as docs/screenshot-race_finish.png shows it
# (scripts/screenshots.sh): a win at 61 s pays 1220; part way through the count the reward reads
# a few hundred and the balance rises towards the stored one. The finish camera looks back at the line.
wait 1
pref paras = 8000
pref RaceTimeScore = 74
load race
wait 10.3
set RaceTime.time = 61.2
frames 2
place @Cars/Car1/Player(Drift) at @Finish
frames 90
expect active @CanvasFinish
expect pref paras == 9220
expect field Paraverrace.givemoney > 300
expect field Paraverrace.givemoney < 1220

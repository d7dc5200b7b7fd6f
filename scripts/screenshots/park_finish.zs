# The parking finish panel counting its reward up, as docs/screenshot-park_finish.png shows it
# (scripts/screenshots.sh): level 17 parked with 8400 in the bank, the reward of 2000 already in the
# store and half counted up beside the balance.
wait 1
pref prklevels = 17
pref bcars = 2
pref paras = 8400
load park
wait 4.5
call ParkPilot.go
wait 48.5
expect active @CanvasFinish
expect pref paras == 10400
expect field Paraver.givemoney > 500
expect field Paraver.givemoney < 1500

# A tight bay from the chase camera, as docs/screenshot-park_hold.png shows it (scripts/screenshots.sh):
# level 17's slot between parked cars and pillars, the car inside both triggers, the marking blue with
# the "hold still" hint.
wait 1
pref prklevels = 17
pref bcars = 2
load park
wait 4.5
call ParkPilot.go
wait 43
expect field ParkManager.marking == "blue"
expect active @HudCanvas/Hints/wait

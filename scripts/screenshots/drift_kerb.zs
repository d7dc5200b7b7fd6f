# A wheel over the kerb, as docs/screenshot-drift_kerb.png shows it (scripts/screenshots.sh): drift
# level 1's first bend (a right-hander), the computer driver running wide with its left wheels on the
# red kerb, the gravel run-off wide beyond it, and the level still going.
wait 1
pref drlevels = 1
load drift
wait 4.2
set DriftPilot.kerbs = true
call DriftPilot.engage
wait 8.5
expect field DriftPilot.progress > 75
expect field DriftPilot.progress < 125
expect field DriftPilot.outsideWheel >= 0
expect field DriftPilot.outsideWheel <= 1.2
expect field DriftManager.gameoverf == false
expect hidden @CanvasOver

# The driving screen of a drift level with the speedometer, as docs/screenshot-hud_speedometer.png shows
# it (scripts/screenshots.sh): the car at speed on the first straight, the steering wheel turned with
# the car's steering (held here by the script, as keys or a pad would), the speed beside the pedals.
wait 1
pref drlevels = 4
load drift
wait 5
drive throttle=1 steer=0
wait 3
drive throttle=1 steer=0.35
wait 0.4
expect field @ControlsCanvas/Speedometer/Speed:Speedometer.speed > 30

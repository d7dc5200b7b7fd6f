# The speed arc over the readout: dark standing still, lit from its start as the car gathers speed,
# never past the share of the top speed the car has reached.
pref drlevels = 1
load drift
wait 4.5
expect field @ControlsCanvas/Speedometer/Speed:Speedometer.litSegments == 0
expect active @ControlsCanvas/Speedometer/SpeedArc/Segment21
drive throttle=1
wait 3
expect field @ControlsCanvas/Speedometer/Speed:Speedometer.litSegments > 1
expect field @ControlsCanvas/Speedometer/Speed:Speedometer.litSegments < 21

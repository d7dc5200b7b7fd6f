# Tilt mode on a machine without a tilt sensor: the hint says the keys and the stick steer, and the
# arrow keys do.
pref prklevels = 1
load park
wait 4.5
call pause.opsensor
frames 2
expect active @ControlsCanvas/TiltHint
expect text @ControlsCanvas/TiltHint/Label == "No tilt sensor: steer with the arrow keys or the stick"
key right down
wait 0.5
expect field @Player(Drift):CarController.steerInput > 0.5
key right up

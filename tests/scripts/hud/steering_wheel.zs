# The on-screen steering wheel turns with the car's steering whoever steers: the keys, a held input
# (as the pad or tilt would give), and back to the centre when nothing steers.
pref prklevels = 1
load park
wait 4.5
call pause.opsteer
frames 2
expect active @ControlsCanvas/SteeringWheel
expect field @ControlsCanvas/SteeringWheel:Image.rotation ~= 0 tol 0.5
key right down
wait 0.5
expect field @ControlsCanvas/SteeringWheel:Image.rotation ~= 180 tol 1
key right up
wait 0.5
expect field @ControlsCanvas/SteeringWheel:Image.rotation ~= 0 tol 0.5
drive steer=-0.5
wait 0.2
expect field @ControlsCanvas/SteeringWheel:Image.rotation ~= -90 tol 1
drive release
wait 0.2
expect field @ControlsCanvas/SteeringWheel:Image.rotation ~= 0 tol 0.5

# Tilt steering: only gas and brake on screen (the device's tilt, or the gamepad's stick, steers).
controls tilt
spawn DrivingControls
frames 2
touch down 2 1770 850
wait 2

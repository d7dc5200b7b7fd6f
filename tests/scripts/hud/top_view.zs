# The parking top view shows the slot from the start: far from it the camera centres between the car
# and the slot and rises to keep both in the picture; parked, it is back at its own height above the
# car.
pref prklevels = 1
load park
wait 4.5
call ParkTopView.toggle
frames 2
expect active @TopCamera
expect field ParkTopView.viewHeight > 20
place @Player(Drift) at @Slot
frames 2
expect field ParkTopView.viewHeight ~= 16 tol 0.5

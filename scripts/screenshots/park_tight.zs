# A tight kerbside level from the top view, as docs/screenshot-park_tight.png shows it
# (scripts/screenshots.sh): level 11 half way into its space between two parked cars, the slot
# marking yellow with the "partly in" hint, and the sensor bars lit by the car behind.
wait 1
pref prklevels = 11
pref bcars = 1
load park
wait 4.5
call ParkPilot.go
wait 21.2
call @Views.toggle
set ParkTopView.height = 13
frames 2
expect field ParkManager.marking == "yellow"
expect active @HudCanvas/Hints/ready
expect field SensorScript.arkasensor < 3

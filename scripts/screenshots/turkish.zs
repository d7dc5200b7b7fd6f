# The driving screen in Turkish, as docs/screenshot-turkish.png shows it (scripts/screenshots.sh): parking
# level 17 with the car held still in its bay, so the pedals (GAZ, FREN, EL FRENİ), the speedometer in
# km/sa, the level label, the hit counter, the sensor, the view and menu buttons and the hint all read
# from the string table's Turkish column.
setting language = tr
wait 1
pref prklevels = 17
pref bcars = 2
load park
wait 4.5
call ParkPilot.go
wait 43
expect active @HudCanvas/Hints/wait
expect text @HudCanvas/Hints/wait/Text == "KIPIRDAMA..."
expect text @ControlsCanvas/Gas/Label == "GAZ"
expect text @HudCanvas/Hud/Level == "BÖLÜM 17"

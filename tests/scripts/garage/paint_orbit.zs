# The paint square paints the selected car live and keeps the colour for the play scenes; the
# modification view orbits the car under a drag on the right three quarters of the screen.
frames 3
touch 960 540
frames 2
call Menu.Modified
call Menu.Boya
frames 1
expect active Menu.carpanitcar1
# The middle of the square is the full cyan.
touch 960 820
expect field @GarageCanvas/PaintPanel1/Picker:ColorPicker.hue ~= 0.5 tol 0.01
expect pref paintc == 65535
expect field Menu.CarBodycolor == "other"
expect field @carobj1:TunePrefs.bodycolor == 65535
# A texture turns the colour white, and both stay for the play scene.
call Menu.cartex2
expect pref cartexp == 2
expect pref paintc == 16777215
call Menu.Back
# Orbit: a drag right of the quarter line turns the camera; the pitch keeps between 10 and 60.
touch down 1 1000 500
frames 1
touch move 1 1100 500
frames 1
expect field @tunecam:OrbitCam.x ~= 120 tol 0.01
expect field @tunecam:OrbitCam.y ~= 10 tol 0.01
# Dragging down raises the pitch, dragging up lowers it.
touch move 1 1100 550
frames 1
expect field @tunecam:OrbitCam.y ~= 60 tol 0.01
touch move 1 1100 530
frames 1
expect field @tunecam:OrbitCam.y ~= 36 tol 0.01
touch move 1 1100 300
frames 1
expect field @tunecam:OrbitCam.y ~= 10 tol 0.01
expect log "Orbiting! 1 touch"
touch up 1
frames 1
# A drag that stays in the left quarter turns nothing; one that crosses the line does.
touch down 2 100 500
frames 1
touch move 2 400 500
frames 1
expect field @tunecam:OrbitCam.x ~= 120 tol 0.01
touch move 2 500 500
frames 1
expect field @tunecam:OrbitCam.x ~= 240 tol 0.01
# A finger resting on the left while another drags on the right: the dragging one turns it.
touch down 3 1200 500
frames 1
touch move 3 1210 500
frames 1
expect field @tunecam:OrbitCam.x ~= 252 tol 0.01
# Three fingers turn nothing.
touch down 4 1500 600
frames 1
touch move 3 1300 500
touch move 4 1600 600
frames 1
expect field @tunecam:OrbitCam.x ~= 252 tol 0.01
touch up 2
touch up 3
touch up 4
frames 2
# In play, car 1 shows the garage's texture and white.
load park
frames 3
expect field @Player(Drift):TunePrefs.bodytexture == "bodyflames"
expect field @Player(Drift):TunePrefs.bodycolor == 16777215

# Paint and a plate without a mouse: the focus ring stops on the colour square, whose cursor the
# arrows move a step at a time (painting the car as a finger would), and on the plate's field,
# which Enter opens for typing and closes again.
frames 3
touch 960 540
frames 2
call Menu.Modified
call Menu.Boya
frames 1
key down down
frames 1
key down up
frames 1
expect focus @GarageCanvas/PaintPanel1/Picker
set @GarageCanvas/PaintPanel1/Picker:ColorPicker.hue = 0.3333
set @GarageCanvas/PaintPanel1/Picker:ColorPicker.shade = 0.4167
key down down
frames 1
key down up
frames 1
expect focus @GarageCanvas/PaintPanel1/Picker
expect field @GarageCanvas/PaintPanel1/Picker:ColorPicker.shade ~= 0.5 tol 0.001
expect pref paintc == 65280
key left down
frames 1
key left up
frames 1
expect field @GarageCanvas/PaintPanel1/Picker:ColorPicker.hue ~= 0.2917 tol 0.001
expect pref paintc != 65280
call Menu.Back

# The ring, still shown, moves on to the plate screen's top-left stop: the field.
call Menu.plakayaze
frames 1
expect focus @GarageCanvas/PlatePanel/plakagirdi
key enter down
frames 1
key enter up
frames 1
expect field @GarageCanvas/PlatePanel/plakagirdi:InputField.focused == true
key enter down
frames 1
key enter up
frames 1
expect field @GarageCanvas/PlatePanel/plakagirdi:InputField.focused == false
expect focus @GarageCanvas/PlatePanel/plakagirdi

# The steering wheel turned a quarter round by one finger while another holds the gas.
controls wheel
spawn DrivingControls
frames 2
touch down 1 290 600
touch down 2 1770 850
frames 1
touch move 1 390 627
frames 1
touch move 1 463 700
frames 1
touch move 1 490 800
wait 2

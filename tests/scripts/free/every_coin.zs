# Every coin of free roam can be reached by driving: for each coin in turn a computer driver sets out
# from a street near it and drives through it with the car's own inputs (up the ramps onto the
# car-park roofs, down the alleys, out along the pier). Some ways in pass a neighbouring coin too;
# each coin pays once, so the balance ends at 36 coins' worth.
load free
frames 2
# The traffic waits on the verge, so that no passing car spoils a run.
set @Traffic1:CarController.canControl = false
place @Traffic1 -162 0.3 -10 0
set @Traffic2:CarController.canControl = false
place @Traffic2 -162 0.3 -20 0
set @Traffic3:CarController.canControl = false
place @Traffic3 -162 0.3 -30 0
set @Traffic4:CarController.canControl = false
place @Traffic4 -162 0.3 -40 0
wait 4.5
set CityPilot.route = "coin1"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin2"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin3"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin4"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin5"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin6"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin7"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin8"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin9"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin10"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin11"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin12"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin13"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin14"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin15"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin16"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin17"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin18"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin19"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin20"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin21"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin22"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin23"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin24"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin25"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin26"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin27"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin28"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin29"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin30"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin31"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin32"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin33"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin34"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin35"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
set CityPilot.route = "coin36"
call CityPilot.begin
wait 10
expect field CityPilot.finished == true
expect pref paras == 18000

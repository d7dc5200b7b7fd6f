# Turn indicators follow the front-left wheel: 20 degrees or more for 0.7 s of fixed steps switches
# the indicator of that side on; back within 9 degrees switches it off and arms the delay again; 10
# to 19 degrees changes nothing. With full lock at 40 degrees, steer 0.73 turns the front-left (the
# outer wheel on a right turn) 25 degrees, 0.43 turns it 15 and 0.24 turns it 9.
pref prklevels = 1
load park
wait 4.5
set CarController.maxSteerAngle = 40
expect field CarController.indicator == 0
drive steer=0.73
# The wheel passes 20 degrees about 0.14 s after the command; the delay runs from there.
wait 0.4
expect field ParkManager.direksiyonaci == 25
expect field ParkManager.signaltime ~= 0.44 tol 0.05
expect field CarController.indicator == 0
wait 0.4
expect field CarController.indicator == 0
wait 0.1
expect field CarController.indicator == 2
expect field ParkManager.signalacik == true
expect field ParkManager.signaltime == 0
# 15 degrees neither switches it off nor arms the delay.
drive steer=0.43
wait 1
expect field ParkManager.direksiyonaci == 15
expect field CarController.indicator == 2
# 9 degrees is within: off, and the delay is armed again.
drive steer=0.24
wait 0.2
expect field ParkManager.direksiyonaci == 9
expect field CarController.indicator == 0
expect field ParkManager.signalacik == false
expect field ParkManager.signaltime ~= 0.7 tol 0.001
# 15 degrees from there: the delay does not run.
drive steer=0.43
wait 2
expect field CarController.indicator == 0
expect field ParkManager.signaltime ~= 0.7 tol 0.001
# Full lock to the left: the left indicator after the delay.
drive steer=-1
wait 1
expect field ParkManager.direksiyonaci <= -20
expect field CarController.indicator == 1

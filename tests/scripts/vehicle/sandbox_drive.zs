# The sandbox driven as a tester would: hold the pedals, read the car's state, force the drift flag.
# The app opens on the start screen, which hands over to the garage; then the sandbox is loaded.
wait 3
load sandbox
wait 1
expect scene == sandbox
expect field CarController.engineRunning == true
expect field CarController.canControl == true
expect field CarController.speed < 1
expect field CarController.indicator == 0

drive throttle=1
wait 3
expect field CarController.speed > 35
expect field CarController.rpm > 1000
expect field CarController.gear >= 1
expect field CarController.drifting == false

# Braking hard, then the handbrake holds it (a brake held at a standstill would back the car up).
drive throttle=0 brake=1
wait 1
expect field CarController.speed < 25
drive brake=0 handbrake=1
wait 2.5
expect field CarController.speed < 1
expect field CarController.gear == 1

# The flag can be held either way, whatever the tyres do, and given back.
drift on
expect field CarController.drifting == true
wait 0.5
expect field CarController.drifting == true
drift auto
wait 0.1
expect field CarController.drifting == false

call CarController.indicatorsLeft
expect field CarController.indicator == 1
set CarController.canControl = false
drive throttle=1 handbrake=0
wait 2
expect field CarController.speed < 1
expect field CarController.sleeping == false

# A car that falls into a respawn volume at speed is put back at the spawn point still moving.
load free
wait 4.5
drive throttle=1
wait 3
expect field CarController.speed > 25
place @Player(Drift) 0 -6 -200 90
frames 4
expect log "spawn"
expect field CarController.speed > 25
expect pref paras == 0

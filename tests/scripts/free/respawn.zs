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
# The map shows the city from above with the car's icon, and hides again.
tap @HudCanvas/Hud/MapButton
expect active @MapCamera
expect field @MapIcon:mapcamico.Player == Player(Drift)
tap @HudCanvas/Hud/MapButton
expect hidden @MapCamera

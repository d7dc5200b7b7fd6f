# Busted, as docs/screenshot-police_busted.png shows it (scripts/screenshots.sh): the police around the
# wreck, the explosion swelling over it and the game-over panel.
ads fill off
load police
wait 30
set PoliceManager.health = 0
wait 0.35
expect active @CanvasOver
expect active @Explosion

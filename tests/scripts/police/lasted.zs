# BUSTED says how long the car lasted.
ads fill off
load police
wait 10
set PoliceManager.health = 0
frames 2
expect active @CanvasOver
expect text @CanvasOver/Survived == "YOU LASTED 10 s"

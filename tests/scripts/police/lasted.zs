# BUSTED says how long the car lasted, in whole seconds of the chase clock (which starts with the run).
ads fill off
load police
wait 10.5
set PoliceManager.health = 0
frames 2
expect active @CanvasOver
expect text @CanvasOver/Survived == "YOU LASTED 10 s"

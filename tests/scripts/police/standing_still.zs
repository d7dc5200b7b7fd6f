# A player who does not drive away is busted: the police ram the car again and again until its health
# is gone, well before the drawn time runs out.
load police
wait 10
expect field PoliceManager.time > 100
expect field @Police1:PoliceDriver.mode >= 1
wait 140
expect active @CanvasOver
expect active @Explosion
expect hidden @CanvasFinish
expect text @HudCanvas/Hud/Health/Value == "0"

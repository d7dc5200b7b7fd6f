# Health at 0 blows the car up and shows the game-over panel; when health and time run out in the
# same step only the bust happens.
pref paras = 700
load police
# A little over the ad network's 1 s, so the interstitial asked for at the end has loaded.
wait 1.1
expect field PoliceManager.health == 100
set PoliceManager.health = 0
frames 2
expect active @Explosion
expect active @CanvasOver
expect hidden @CanvasFinish
expect field CarController.canControl == false
expect field CarController.engineRunning == false
expect log "gameover"
expect ad interstitial
ads skip
expect text @HudCanvas/Hud/Health/Value == "0"
# The chase is over: no more contacts count and the clock has stopped.
wait 2
expect text @HudCanvas/Hud/Health/Value == "0"
expect pref paras == 700

# Both at once: one panel, no reward.
load police
wait 1
set PoliceManager.time = 0.01
set PoliceManager.health = -3
frames 2
expect active @CanvasOver
expect hidden @CanvasFinish
expect pref paras == 700
expect text @HudCanvas/Hud/Health/Value == "0"

# The result buttons: each asks for an interstitial and hides the banner, then leaves.
wait 2
tap @CanvasOver/Restart
expect ad interstitial
expect no ad banner
ads skip
wait 0.3
expect scene == police
expect hidden @CanvasOver
wait 1
set PoliceManager.health = 0
frames 2
tap @CanvasOver/Garage
expect no ad banner
wait 0.3
expect scene == Garage

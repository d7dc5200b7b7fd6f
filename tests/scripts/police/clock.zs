# The chase clock: the label rounds the seconds left, the escape comes when the time is used up, and
# the escape pays 5000 once while the panel counts it up beside the balance.
pref paras = 1234
load police
frames 2
expect active @Player(Drift)
expect field PoliceManager.health == 100
expect field PoliceManager.time >= 74
expect field PoliceManager.time <= 149
expect hidden @CanvasFinish
expect hidden @CanvasOver
expect hidden @Explosion

# Stopped from outside, the police stand still and nothing starts them again.
set @Police1:CarController.canControl = false
set @Police1:CarController.engineRunning = false
set @Police2:CarController.canControl = false
set @Police2:CarController.engineRunning = false
set @Police3:CarController.canControl = false
set @Police3:CarController.engineRunning = false

# 74.6 s left reads 75.
set PoliceManager.time = 74.6
frames 1
expect text @HudCanvas/Hud/Time/Value == "75"

# With 75 s to go the finish shows after 75 s of physics time, not before.
set PoliceManager.time = 75
wait 74.9
expect hidden @CanvasFinish
expect field @Police1:CarController.speed < 1
expect field @Police2:CarController.speed < 1
expect field @Police3:CarController.speed < 1
expect field PoliceManager.health == 100
wait 0.2
expect active @CanvasFinish
expect hidden @CanvasOver
expect text @HudCanvas/Hud/Time/Value == "0"
expect pref paras == 6234
expect ad interstitial
ads skip

# The balance counts from the stored balance less the reward up to the stored balance.
frames 1
expect field Paraverpolice.givemoney > 0
expect field Paraverpolice.givemoney < 5000
timescale 10
wait 20
timescale 1
expect text @CanvasFinish/Reward == "+5000"
expect text @CanvasFinish/Money == "6234"
expect pref paras == 6234

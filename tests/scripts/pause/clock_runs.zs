# The pause menu hides the controls only: a drift level's clock runs on behind the pause panel and
# the level is lost on time there.
pref drlevels = 2
load drift
wait 4.5
set DriftManager.time = 3
call pause.pauseclick
expect active pause.PauseCanvas
wait 2
expect field DriftManager.time ~= 1 tol 0.05
expect field DriftManager.gameoverf == false
wait 1.2
expect field DriftManager.gameoverf == true
expect active @CanvasOver
expect active pause.PauseCanvas
# With the run over the pause button stays away; resuming leaves the lost level as it is.
call pause.Resume
frames 1
expect hidden @PauseMenu/PauseButton
expect field DriftManager.gameoverf == true

# The pause panel of a drift level, as docs/screenshot-pause_panel.png shows it
# (scripts/screenshots.sh): opened with the pause button, so the banner shows above it.
# Through the start screen, which makes the ad controller.
load MainMenu
wait 1
pref drlevels = 3
load drift
wait 5
tap @PauseMenu/PauseButton
wait 1.2
expect active pause.PauseCanvas
expect ad banner

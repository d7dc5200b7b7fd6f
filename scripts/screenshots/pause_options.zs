# The options panel with the three control modes, as docs/screenshot-pause_options.png shows it
# (scripts/screenshots.sh): the buttons mode chosen before, so it is the one marked in force.
# Through the start screen, which makes the ad controller.
load MainMenu
wait 1
pref prklevels = 1
load park
wait 4.5
call pause.opbutton
call pause.pauseclick
call pause.options
# The interstitial the options ask for, closed.
ads skip
frames 2
expect active pause.OptionCanvas
expect active @PauseMenu/OptionCanvas/Box/Buttons/Check

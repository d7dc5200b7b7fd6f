# The parking result panel with its double offer, as docs/screenshot-offer_double.png shows it
# (scripts/screenshots.sh): level 2 parked, its 1500 counted up, the "×2" button usable once the
# controller is found and a video is ready.
# Through the start screen, which makes the ad controller.
load MainMenu
wait 1
pref prklevels = 2
pref paras = 6500
load park
wait 4.5
place @Player(Drift) at @Slot
wait 9
expect active @CanvasFinish
expect usable @CanvasFinish/Box/Double
expect text @CanvasFinish/Box/Reward == "+1500"

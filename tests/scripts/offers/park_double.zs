# The parking double: the level's reward once more, so a level paying 1500 leaves the player 3000
# richer in all; the panel shows the new balance and "+3000", and the button is gone.
pref prklevels = 1
load park
wait 4.5
pref prklevels = 2
pref paras = 10000
place @Player(Drift) at @Slot
wait 3.2
expect active @CanvasFinish
expect pref paras == 11500
# The offer finds the controller a second after the panel shows; until then a press does nothing,
# and the button shows it.
frames 1
expect unusable @CanvasFinish/Box/Double
call @CanvasFinish/Box/Double:watchadparkfinish.WatchAd
expect no ad rewarded
expect field watchadparkfinish.attached == false
wait 1.1
expect usable @CanvasFinish/Box/Double
expect text @CanvasFinish/Box/Double/Label == "×2"
expect field watchad2.parasa == 1500
expect field watchad2.givesa == 3000
# Pressed twice before the reward: one callback, one payment.
tap @CanvasFinish/Box/Double
expect ad rewarded
call watchadparkfinish.WatchAd
frames 1
# A video shown is used up: no other is ready yet.
expect unusable @CanvasFinish/Box/Double
ads finish
frames 2
expect log "aldı"
expect log "bastı"
expect pref paras == 13000
expect text @CanvasFinish/Box/Money == "13000"
expect text @CanvasFinish/Box/Reward == "+3000"
expect hidden @CanvasFinish/Box/Double
# The count-up is gone and writes nothing over the labels.
wait 1
expect text @CanvasFinish/Box/Money == "13000"
expect text @CanvasFinish/Box/Reward == "+3000"

# A reward for a later video finds the offer gone: nothing more is paid.
wait 1.2
call reklamkontrol.UserChoseToWatchAd
expect ad rewarded
ads finish
frames 2
expect pref paras == 13000

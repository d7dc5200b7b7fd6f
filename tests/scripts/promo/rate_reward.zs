# Agreeing to rate from the prompt pays 5000 once and runs the store's review flow; the prompt never
# shows again, and a second press of the rate button runs the review again but pays nothing.
frames 2
load Garage
frames 2
touch 960 540
expect active @rateusimage
tap @rateusimage/Box/RateButton
expect hidden @rateusimage
expect pref paras == 5000
expect pref rateok == 1
wait 1
expect log "review"
expect active RManager.ratebtn
expect hidden RManager.error
expect field RManager._playReviewInfo == 0
tap @ratebtn
wait 1
expect pref paras == 5000
expect active RManager.ratebtn
load Garage
frames 2
touch 960 540
expect hidden @rateusimage
load Garage
frames 2
touch 960 540
expect hidden @rateusimage
expect pref rateus == 2

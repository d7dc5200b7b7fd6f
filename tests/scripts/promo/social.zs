# The social side panel: presses 1, 2 and 3 of a reward button pay 0, 5000 and 0; from the second
# on the button shows as its mark, also after the menu opens again. Every press opens the page.
frames 2
touch 960 540
expect active @instagrampara
expect hidden @instagramokey
tap @instagrampara
expect pref paras == 0
expect pref instapara == 1
expect log "url"
expect active @instagrampara
tap @instagrampara
expect pref paras == 5000
expect pref instapara == 2
expect hidden @instagrampara
expect active @instagramokey
tap @instagramokey
expect pref paras == 5000
expect pref instapara == 3
expect active @instagramokey
# YouTube counts on its own key.
expect pref youtubepara == 0
call yanpanelparaver.youtubeparasay
expect pref paras == 5000
call yanpanelparaver.youtubeparasay
expect pref paras == 10000
expect active @youtubeokey
call yanpanelparaver.youtubeparasay
expect pref paras == 10000
expect pref youtubepara == 3
tap @WebButton
expect pref paras == 10000
load Garage
frames 2
touch 960 540
expect hidden @instagrampara
expect active @instagramokey
expect hidden @youtubepara
expect active @youtubeokey

# The main menu's prompts from a fresh install: rate-us at every 2nd opening of the menu, more games
# at every 3rd, and rate-us never again once the player has said they rated ("rateokgir").
frames 2
expect scene == Garage
touch 960 540
expect pref moregame == 1
expect pref rateus == 1
expect hidden @moregameimage
expect hidden @rateusimage
expect hidden RManager.error
expect active RManager.ratebtn
# 2nd opening: rate us.
load Garage
frames 2
touch 960 540
expect active @rateusimage
expect hidden @moregameimage
expect pref rateus == 0
expect pref moregame == 2
# The prompt covers the menu: a press on it does not reach the parking button below.
touch 240 900
expect active @MainMenu
tap @rateusimage/Box/LaterButton
expect hidden @rateusimage
expect pref rateok == 0
# 3rd opening: more games, and no rate-us.
load Garage
frames 2
touch 960 540
expect active @moregameimage
expect hidden @rateusimage
expect pref moregame == 0
expect pref rateus == 1
tap @moregameimage/Box/StudioButton
expect hidden @moregameimage
expect pref moregameok == 1
expect log "url"
# 4th opening: rate us again; the player agrees without the reward.
load Garage
frames 2
touch 960 540
expect active @rateusimage
call moregamespref.rateokgir
call moregamespref.rateuskapa
expect pref rateok == 1
expect pref paras == 0
# 5th to 8th openings: rate-us never again, while its counter keeps counting.
load Garage
frames 2
touch 960 540
expect hidden @rateusimage
expect pref rateus == 1
load Garage
frames 2
touch 960 540
expect hidden @rateusimage
expect active @moregameimage
expect pref rateus == 2
load Garage
frames 2
touch 960 540
expect hidden @rateusimage
expect pref rateus == 3
load Garage
frames 2
touch 960 540
expect hidden @rateusimage
expect pref rateus == 4

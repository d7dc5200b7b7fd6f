# The ad controller: made once when the game starts, preloading an interstitial and a rewarded video.
frames 2
expect scene == Garage
expect active @Reklam
expect field reklamkontrol.interstitialLoads == 1
expect field reklamkontrol.rewardedLoads == 1
expect field reklamkontrol.bannerLoads == 0

# Right after launch nothing has loaded yet: a request reloads and shows nothing.
call reklamkontrol.interstitialAd
expect no ad interstitial
expect field reklamkontrol.interstitialLoads == 2
call reklamkontrol.UserChoseToWatchAd
expect no ad rewarded
expect field reklamkontrol.rewardedLoads == 2

# Two interstitials in a row: the first shows, the second reloads and shows nothing, a third after
# that load shows again.
wait 1.1
call reklamkontrol.interstitialAd
expect ad interstitial
ads skip
call reklamkontrol.interstitialAd
expect no ad interstitial
wait 1.1
call reklamkontrol.interstitialAd
expect ad interstitial
ads skip
call reklamkontrol.UserChoseToWatchAd
expect ad rewarded
ads finish

# The banner: every show loads a fresh one into the same view; hiding when none shows does nothing.
call reklamkontrol.bannerAdkapa
expect no ad banner
call reklamkontrol.bannerAdac
wait 1.1
expect ad banner
call reklamkontrol.bannerAdac
expect field reklamkontrol.bannerLoads == 2
wait 1.1
expect ad banner

# Leaving a scene keeps the controller and its banner.
load race
frames 2
expect scene == race
expect active @Reklam
expect ad banner
call reklamkontrol.bannerAdkapa
expect no ad banner
expect field reklamkontrol.bannerLoads == 2

# An offer in its first second has not found the ad controller yet, so a press does nothing: its
# button shows unusable then, even with a video long ready, and usable once the offer can show it.
wait 1.5
load Garage
frames 2
touch 960 540
frames 1
expect active @GarageOffers/Offers/VideoMoney
expect unusable @GarageOffers/Offers/VideoMoney
call @GarageOffers/Offers/VideoMoney:watchadgarage.WatchAd
frames 1
expect no ad rewarded
wait 1.1
expect usable @GarageOffers/Offers/VideoMoney
tap @GarageOffers/Offers/VideoMoney
expect ad rewarded

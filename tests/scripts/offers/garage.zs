# The garage's money: the rewarded 5000, usable again after each video; the gift panel with its
# direct 5000; and the garage offer's callback leaving with its scene, so a parking double pays
# only the parking reward.
frames 2
expect hidden @GarageOffers/Offers
touch 960 540
frames 1
expect active @GarageOffers/Offers
expect text @GarageOffers/Offers/VideoMoney/Label == "+5000"
pref paras = 100
wait 1.1
tap @GarageOffers/Offers/VideoMoney
ads finish
frames 2
expect pref paras == 5100
# Again: the offer stays, and once a new video has come it pays once more.
wait 1.2
expect usable @GarageOffers/Offers/VideoMoney
tap @GarageOffers/Offers/VideoMoney
ads finish
frames 2
expect pref paras == 10100

# The gift: 5000 at once, and its panel opens in place of the button. It pays once in the life of
# the save: closing the panel leaves the button away, and a press that still reaches it pays nothing.
tap @GarageOffers/Offers/GiftButton
expect pref paras == 15100
expect pref giftok == 1
expect active giftbt.giftcanvas
expect hidden @GarageOffers/Offers/GiftButton
tap @GarageOffers/GiftPanel/Box/Ok
expect hidden giftbt.giftcanvas
expect hidden @GarageOffers/Offers/GiftButton
call giftbt.bastı
expect pref paras == 15100
expect hidden giftbt.giftcanvas
call WatchParaVer.Paraverdi
expect pref paras == 20100

# The offers go with the main menu.
tap @ParkingButton
frames 1
expect hidden @GarageOffers/Offers

# The garage offer pressed, then the parking double: its video pays the parking reward alone.
tap @ParkPanel/Back
frames 1
wait 1.2
tap @GarageOffers/Offers/VideoMoney
ads skip
pref prklevels = 2
load park
wait 4.5
place @Player(Drift) at @Slot
wait 3.2
expect pref paras == 21600
wait 1.1
tap @CanvasFinish/Box/Double
ads finish
frames 2
expect pref paras == 23100

# Back in the garage (as after a restart, which reads the same key): the gift stays away.
load Garage
frames 2
touch 960 540
frames 1
expect active @GarageOffers/Offers
expect hidden @GarageOffers/Offers/GiftButton

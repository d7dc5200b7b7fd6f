# No ad-coming countdown or interstitial within the first 40 s of a chase.
load police
wait 40
expect hidden @AdsCanvas/AdsComing
expect no ad interstitial

# The ad-coming panel counts 3, 2, 1, 0 a second apart, then asks for an interstitial and hides; a
# showing due while it still counts does not restart it.
wait 1.1
load free
frames 1
set ADSCOMİNGMANAGER.counttime = 2
wait 1.9
expect hidden @AdsComing
wait 0.2
expect active @AdsComing
expect text @AdsComing/Count == "3"
wait 1
expect text @AdsComing/Count == "2"
wait 1
expect text @AdsComing/Count == "1"
expect no ad interstitial
wait 1
expect hidden @AdsComing
expect ad interstitial
ads skip
wait 1
expect active @AdsComing
expect text @AdsComing/Count == "3"

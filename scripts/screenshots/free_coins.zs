# Free roam, as docs/screenshot-free_coins.png shows it (scripts/screenshots.sh): a coin just picked up
# with its message, the next coins spinning down the park's street ahead.
ads fill off
load free
# Long enough for the street's traffic to have gone by before the car sets off.
wait 6
place @Player(Drift) 0 0.3 -66 0
wait 0.5
drive throttle=0.7
wait 5.3
expect pref paras > 0
expect active @Coin5Message

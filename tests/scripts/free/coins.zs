# A coin pays 500 at once, shows its message for 2 s and is gone; driving in again within those 2 s
# pays again; a computer car crossing a coin changes nothing.
load free
wait 4.5
expect active @Coin1
expect active @Coin2
expect hidden @Coin1Message
expect hidden @Coin2Message
expect hidden @Coin36Message
expect pref paras == 0

place @Traffic1 at @Coin2
wait 0.5
expect pref paras == 0
expect hidden @Coin2Message
expect active @Coin2

place @Player(Drift) at @Coin1
frames 2
expect pref paras == 500
expect active @Coin1Message
# Out and back in, well within the 2 s.
place @Player(Drift) 0 0.3 -20
wait 0.3
expect pref paras == 500
place @Player(Drift) at @Coin1
frames 2
expect pref paras == 1000
place @Player(Drift) 0 0.3 -20
wait 1.2
expect active @Coin1Message
wait 0.6
expect hidden @Coin1Message
expect pref paras == 1000
# Gone for good: driving through its place pays nothing more.
place @Player(Drift) 0 0.3 0
wait 0.5
expect pref paras == 1000

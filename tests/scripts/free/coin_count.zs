# Free roam counts its coins on the hud, and the map marks the coins still to find.
ads fill off
load free
wait 6
expect text @HudCanvas/Hud/Coins == "COINS 0 / 36"
expect field CoinField.left == 36
expect hidden @Coin1/MapMark
tap @HudCanvas/Hud/MapButton
frames 1
expect active @Coin1/MapMark
expect active @Coin2/MapMark
place @Player(Drift) at @Coin1
frames 3
expect text @HudCanvas/Hud/Coins == "COINS 1 / 36"
expect field CoinField.left == 35
expect hidden @Coin1/MapMark
expect active @Coin2/MapMark
tap @HudCanvas/Hud/MapButton
frames 1
expect hidden @Coin2/MapMark

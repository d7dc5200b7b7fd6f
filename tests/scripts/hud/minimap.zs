# The always-on map: in the race a dot for each of the four cars, in the chase and free roam one for
# the player's car and every other car about the city, from the first seconds.
load race
wait 3
expect active @HudCanvas/MiniMap
expect field @HudCanvas/MiniMap:MiniMap.dots >= 4
load police
wait 3
expect field @HudCanvas/MiniMap:MiniMap.dots >= 4
load free
wait 3
expect field @HudCanvas/MiniMap:MiniMap.dots >= 1

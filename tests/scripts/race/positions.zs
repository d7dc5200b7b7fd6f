# The player's place on the hud: on pole it leads; standing still it drops to last as the racers
# drive past, and the computer driver then works its way back past at least one of them (the racers
# are a close match: it takes it most of the second lap).
wait 1
load race
wait 10.5
expect text @HudCanvas/Hud/Pos/Place == "1 / 4"
wait 8
expect field RacePositions.place == 4
expect text @HudCanvas/Hud/Pos/Place == "4 / 4"
call RacePilot.engage
wait 155
expect field RacePositions.place < 4

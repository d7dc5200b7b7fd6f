# The lap label reads "2 / 1" until the player passes the lap marker; racers pass it without effect.
# Passing it twice within its 3 s life shows the announcement again and leaves "2 / 2"; the marker
# then goes 3 s after the first pass.
wait 1
load race
wait 10.3
expect text @HudCanvas/Hud/Lap/Count == "2 / 1"
place @Racer2 at @LapUp
frames 3
expect text @HudCanvas/Hud/Lap/Count == "2 / 1"
expect hidden @HudCanvas/Lap2
place @Cars/Car1/Player(Drift) at @LapUp
frames 2
expect text @HudCanvas/Hud/Lap/Count == "2 / 2"
expect active @HudCanvas/Lap2
place @Cars/Car1/Player(Drift) at @RacePoint1
wait 1.5
place @Cars/Car1/Player(Drift) at @LapUp
frames 2
expect active @HudCanvas/Lap2
expect text @HudCanvas/Hud/Lap/Count == "2 / 2"
place @Cars/Car1/Player(Drift) at @RacePoint2
# The first pass's routine still hides it 2 s after that pass.
wait 0.6
expect hidden @HudCanvas/Lap2
expect active @LapUp
wait 1
expect hidden @LapUp
expect hidden @HudCanvas/Lap2
expect text @HudCanvas/Hud/Lap/Count == "2 / 2"

# The guide route: one marker shows at a time. The player's car reaching it marks it and shows the
# hint; 1 s later the marker hands over to the next one. A racer does not count.
wait 1
load race
wait 10.3
expect active @Guide1
expect hidden @Guide2
expect hidden @HudCanvas/Hud/GuideOk
place @Racer1 at @Guide1
frames 3
expect field @Guide1:waypoint.girdi == false
place @Cars/Car1/Player(Drift) at @Guide1
frames 2
expect field @Guide1:waypoint.girdi == true
expect active @HudCanvas/Hud/GuideOk
expect hidden @Guide2
wait 1.05
expect hidden @Guide1
expect active @Guide2
expect hidden @HudCanvas/Hud/GuideOk
expect field @Guide2:waypoint.girdi == false
# The finish lane's own markers wait for the lane to open.
expect hidden @LaneGuide1

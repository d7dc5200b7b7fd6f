# The chase can be won by driving: a computer driver at the wheel of the player's car laps the outer
# streets, through the car's own inputs, and keeps ahead of the police until the time is up.
load police
wait 4
call CityPilot.engage
wait 30
expect field PoliceManager.health > 50
expect field CityPilot.point >= 2
wait 120
expect active @CanvasFinish
expect hidden @CanvasOver
expect hidden @Explosion
expect pref paras == 5000

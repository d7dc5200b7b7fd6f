# A lost parking level, as docs/screenshot-park_lost.png shows it (scripts/screenshots.sh): the second
# counted hit on level 2's parked car; the panel says why ("two hits") and the hit counter keeps "2/2".
wait 1
pref prklevels = 2
load park
wait 4.5
place @Player(Drift) -3.2 0 -4.8 0
frames 3
place @Player(Drift) -1.6 0 -16 0
wait 3.2
place @Player(Drift) -3.2 0 -4.8 0
frames 3
place @Player(Drift) -1.6 0 -16 0
wait 1
expect active @CanvasOver
expect text @CanvasOver/Box/Sub == "two hits"
expect text @HudCanvas/Hud/Hits/Count == "2/2"

# Leaving the asphalt is not leaving the course: the gravel beyond a bend's kerb is run-off, 8 m of it
# past the kerb on level 1 and 4 m from level 6 on, and only the ground beyond it is "fail". A car
# standing near the far side of the gravel (its body still on it) plays on; further out it has left the
# course. Places are on the outside of each level's first bend, halfway round, the car along the road.
wait 1
pref drlevels = 1
load drift
wait 5
# Level 1, "Warm Up": the first bend turns right (radius 55 m, asphalt 26 m wide, run-off 9.2 m), so its
# outside is on the left; the car's middle 75.5 m from the bend's centre, 6.3 m past the kerb's edge.
place @Player(Drift) -160.38 0.05 -152.25 30
frames 30
expect field DriftManager.gameoverf == false
expect hidden @CanvasOver
# 84.5 m from the centre, 7.3 m past the gravel: lost.
place @Player(Drift) -168.18 0.05 -147.75 30
frames 3
expect field DriftManager.gameoverf == true
expect text @CanvasOver/Why == "off the course"

pref drlevels = 6
load drift
wait 5
# Level 6, "Long Drift": the first bend turns left (radius 60 m, asphalt 22 m, run-off 5.2 m), its
# outside on the right; the car's middle 74.6 m from the centre, 2.4 m past the kerb's edge.
place @Player(Drift) -151.45 0.05 -188.92 67.5
frames 30
expect field DriftManager.gameoverf == false
expect hidden @CanvasOver
# 82.5 m from the centre, 6.3 m past the gravel: lost.
place @Player(Drift) -148.43 0.05 -196.22 67.5
frames 3
expect field DriftManager.gameoverf == true
expect text @CanvasOver/Why == "off the course"

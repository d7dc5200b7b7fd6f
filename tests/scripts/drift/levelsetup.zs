# Level setup: only the level named by "drlevels" is shown and the car stands on its "Start" marker;
# a number outside 1..18 leaves the scene as laid out (every level hidden, the car where it was).
wait 1
pref drlevels = 5
load drift
frames 2
expect active @Levels/Level5
expect hidden @Levels/Level4
expect hidden @Levels/Level6
expect hidden @Levels/Level1
expect hidden @Levels/Level18
expect field drlevelsec.Startpos == Start
expect active @Levels/Level5/Course/Start
# Standing on the first metre of the course.
call DriftPilot.engage
set DriftPilot.topSpeed = 0
frames 2
expect field DriftPilot.progress == 0
expect field DriftPilot.offCourse < 0.5
# Only the first gate is there at the start, and the finish line is live from the start.
expect active @Levels/Level5/Course/Checkpoint1
expect hidden @Levels/Level5/Course/Checkpoint2
expect hidden @Levels/Level5/Course/Zone1
expect active @Levels/Level5/Course/Finish
expect field DriftCourse.level == 5

pref drlevels = 0
load drift
frames 2
expect hidden @Levels/Level1
expect hidden @Levels/Level5
pref drlevels = 19
load drift
frames 2
expect hidden @Levels/Level18

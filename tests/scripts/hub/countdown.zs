# The play level's countdown hands over at exactly 4 s, with an intro camera ("park") and without
# one ("police"). At 64 frames a second every frame time is exact.
fps 64
# The start screen opens the garage first.
frames 2
load park
frames 1
# The countdown starts in this frame.
frames 1
expect active @Countdown/Fade
expect active @Countdown/Say3
expect hidden @ControlsCanvas
expect hidden @DriveCamera
expect hidden @HudCanvas/Hud
frames 64
expect active @Countdown/Say2
expect hidden @Countdown/Say3
frames 128
expect active @Countdown/SayGo
expect hidden @Countdown/Say1
frames 63
expect hidden @ControlsCanvas
expect active @IntroCamera
frames 1
expect active @ControlsCanvas
expect active @DriveCamera
expect active @HudCanvas/Hud
expect hidden @IntroCamera
expect hidden @Countdown

load police
frames 2
frames 255
expect hidden @ControlsCanvas
expect active @Countdown/SayGo
frames 1
expect active @ControlsCanvas
expect active @DriveCamera
expect hidden @Countdown

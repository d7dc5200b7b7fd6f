# A pause panel over the blurred scene: a normal button, one held down by a finger, an unusable one.
spawn ScreenshotPause
wait 1
touch down 3 960 615
frames 2

# The sandbox from the driving camera with the touch-screen buttons: gas and right held by two fingers.
controls buttons
spawn DrivingControls
spawn ScreenshotPanel
frames 2
touch down 1 1770 850
touch down 2 420 910
wait 2.5

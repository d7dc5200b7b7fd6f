# The helpers scene shows the orbit camera drawing round its target, the facer and the pool marker;
# a tap on the cube in the middle of the screen still reaches it through the orbit camera.
load helpers
frames 3
expect active @OrbitCamera
expect field @OrbitCamera:OrbitCam.x == 0
expect field @OrbitCamera:RigidBody.useGravity == false
expect active @Facer
expect active @pool
touch 960 540
frames 2
expect log "You clicked the cube!"
expect field @ClickFlag:BlurEffect.on == true

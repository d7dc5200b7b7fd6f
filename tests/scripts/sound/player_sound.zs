# Music in the hub, and the player's engine note in every play scene: idling low before the start,
# rising with the revs under full throttle.
frames 2
expect scene == Garage
expect field @MenuMusic:AudioSource.isPlaying == true

load park
wait 2
expect field @Player(Drift):AudioSource.isPlaying == true
expect field @Player(Drift):AudioSource.pitch < 0.8
wait 3
drive throttle=1
wait 1
expect field @Player(Drift):AudioSource.pitch > 1.2

load drift
wait 5
expect field @Player(Drift):AudioSource.isPlaying == true
load driftfree1
wait 1
expect field @Player(Drift):AudioSource.isPlaying == true
load driftfree2
wait 1
expect field @Player(Drift):AudioSource.isPlaying == true
load race
wait 1
expect field @Player(Drift):AudioSource.isPlaying == true
load police
wait 1
expect field @Player(Drift):AudioSource.isPlaying == true
load free
wait 1
expect field @Player(Drift):AudioSource.isPlaying == true

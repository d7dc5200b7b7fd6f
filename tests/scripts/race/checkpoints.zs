# The checkpoint chain: the first is open from the load, its next checkpoint hidden and the gate behind
# the grid standing. A racer reaching a checkpoint first opens the course for everyone, without the
# checkpoint sound, and the checkpoint goes; the player reaching the next one hears it.
wait 1
load race
wait 1
expect active @RacePoint1
expect hidden RacePoint.acilcak[0]
expect active RacePoint.kapancak[0]
expect hidden @RacePoint2
expect active @BackGate
wait 9.3
place @Racer1 at @RacePoint1
frames 2
expect active @RacePoint2
expect hidden @BackGate
expect field @Sounds/Checkpoint:AudioSource.isPlaying == false
wait 0.3
expect hidden @RacePoint1
place @Cars/Car1/Player(Drift) at @RacePoint2
frames 2
expect field @Sounds/Checkpoint:AudioSource.isPlaying == true
expect active @RacePoint3
# The second lap's last checkpoint opens the finish lane and closes the circuit behind it.
expect active @FinishGate
expect hidden @TrackGate
place @Cars/Car1/Player(Drift) at @RacePoint3
frames 2
place @Cars/Car1/Player(Drift) at @RacePoint4
frames 2
place @Cars/Car1/Player(Drift) at @RacePoint5
frames 2
place @Cars/Car1/Player(Drift) at @RacePoint6
frames 2
place @Cars/Car1/Player(Drift) at @RacePoint7
frames 2
expect hidden @FinishGate
expect active @TrackGate
expect active @LaneGuide1

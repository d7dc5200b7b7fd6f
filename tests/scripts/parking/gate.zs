# A gate hides what lies beyond it until the player's car drives through: then it reveals the next
# step, plays the zone sound and is removed. Level 6's gate opens the way to its slot.
pref prklevels = 6
load park
wait 4.5
expect active @Level6/Step1/Gate
expect hidden @Level6/Step2
expect field @zonecomplete:AudioSource.isPlaying == false
place @Player(Drift) at @Gate
frames 2
expect active @Level6/Step2
expect hidden @Level6/Step1/Gate
expect field @zonecomplete:AudioSource.isPlaying == true
# The slot it revealed works as any other.
place @Player(Drift) at @Slot
wait 3.2
expect active @CanvasFinish

# The level menus: the LEVELS / FREE DRIFT tabs mark the page shown, and a locked level answers a tap
# with its lock shaking and a sound, loading nothing.
pref drOpenLevel = 1
frames 2
touch 960 540
tap @DriftButton
frames 1
expect field @DriftPanel:TabHighlight.shown == 0
expect field @LevelsTab:Button.color == "0.984314 0.549020 0.000000 1.000000"
tap @FreeTab
frames 1
expect field @DriftPanel:TabHighlight.shown == 1
expect field @FreeTab:Button.color == "0.984314 0.549020 0.000000 1.000000"
expect field @LevelsTab:Button.color == "0.270588 0.352941 0.392157 1.000000"
tap @LevelsTab
frames 1
expect field @LevelsTab:Button.color == "0.984314 0.549020 0.000000 1.000000"

# Level 2 is locked: the second cell of the grid's first row.
expect unusable @DriftLevel2
expect active @DriftLevel2/Lock
expect hidden @DriftLevel1/Lock
touch 585 360
frames 1
expect field @DriftLevel2:LockShake.shakes == 1
expect field @DriftLevel2:AudioSource.isPlaying == true
frames 6
expect field @DriftLevel2/Lock:UiRect.x != 0
wait 0.5
expect field @DriftLevel2/Lock:UiRect.x == 0
expect scene == Garage
expect active @DriftPanel
# An open level shakes nothing.
expect field @DriftLevel1:LockShake.shakes == 0

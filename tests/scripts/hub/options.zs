# The OPTIONS screen from the main menu: each choice shows at once, puts the sound and the language in
# force, and reaches the window front end through the engine's options; BACK and the back key close it.
ads fill off
frames 2
expect scene == Garage
wait 1
key enter down
frames 1
key enter up
frames 2
expect active @MainMenu
expect hidden @OptionsScreen/Panel
tap @OptionsButton
expect active @OptionsScreen/Panel
frames 1
expect text @OptionsScreen/Panel/Box/MasterVolume/Value == "80%"
expect text @OptionsScreen/Panel/Box/Language/Change/Value == "SYSTEM"
# Volumes go in tenths and stop at the ends.
tap @OptionsScreen/Panel/Box/MasterVolume/Down
tap @OptionsScreen/Panel/Box/MasterVolume/Down
frames 1
expect text @OptionsScreen/Panel/Box/MasterVolume/Value == "60%"
tap @OptionsScreen/Panel/Box/Music/Up
tap @OptionsScreen/Panel/Box/Music/Up
tap @OptionsScreen/Panel/Box/Music/Up
tap @OptionsScreen/Panel/Box/Music/Up
frames 1
expect text @OptionsScreen/Panel/Box/Music/Value == "100%"
tap @OptionsScreen/Panel/Box/Sound/Change
frames 1
expect text @OptionsScreen/Panel/Box/Sound/Change/Value == "OFF"
# The language changes every text at once: Turkish, then English.
tap @OptionsScreen/Panel/Box/Language/Change
tap @OptionsScreen/Panel/Box/Language/Change
frames 1
expect text @OptionsScreen/Panel/Box/Language/Change/Value == "TÜRKÇE"
expect text @OptionsScreen/Panel/Box/Title == "AYARLAR"
tap @OptionsScreen/Panel/Box/Language/Change
frames 1
expect text @OptionsScreen/Panel/Box/Title == "OPTIONS"
tap @OptionsScreen/Panel/Box/WindowSize/Change
tap @OptionsScreen/Panel/Box/FrameRate/Change
frames 1
expect text @OptionsScreen/Panel/Box/WindowSize/Change/Value == "1280 × 800"
expect text @OptionsScreen/Panel/Box/FrameRate/Change/Value == "120 FPS"
tap @OptionsScreen/Panel/Box/Controls/Change
frames 1
expect text @OptionsScreen/Panel/Box/Controls/Change/Value == "BUTTONS"
tap @OptionsScreen/Panel/Box/Back
expect hidden @OptionsScreen/Panel
tap @OptionsButton
expect active @OptionsScreen/Panel
key escape down
frames 1
key escape up
frames 1
expect hidden @OptionsScreen/Panel

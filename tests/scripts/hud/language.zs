# One language at a time, from the string table. A headless run reads English unless the setting
# "language" is given, so this script starts in English whatever the machine's locale; the setting then
# shows Turkish from the next check on. Texts the game is given as they are (the plate's "ZORVANTI", the
# drift grid's "Score: "), what a player typed, and numbers read the same in both.
pref dr4p = 850
pref drOpenLevel = 4
frames 3
expect text @DriftScore4 == "Score: 850"
setting language = tr
expect text @DriftScore4 == "Score: 850"
setting language = en

# The driving screen: buttons, speedometer, the level label the code writes.
pref prklevels = 1
load park
wait 4.5
expect text @ControlsCanvas/Gas/Label == "GAS"
expect text @ControlsCanvas/Brake/Label == "BRAKE"
expect text @ControlsCanvas/Handbrake/Label == "HANDBRAKE"
expect text @ControlsCanvas/Speedometer/Speed == "0 km/h"
expect text @HudCanvas/Hud/Level == "LEVEL 1"
expect text @HudCanvas/Hud/Hits/Count == "0/2"
setting language = tr
expect text @ControlsCanvas/Gas/Label == "GAZ"
expect text @ControlsCanvas/Brake/Label == "FREN"
expect text @ControlsCanvas/Handbrake/Label == "EL FRENİ"
expect text @ControlsCanvas/Speedometer/Speed == "0 km/sa"
expect text @HudCanvas/Hud/Level == "BÖLÜM 1"
expect text @HudCanvas/Hud/Hits/Count == "0/2"
expect text @PauseMenu/PauseCanvas/Box/Title == "MOLA"

# A lost drift level says why in Turkish; the start board in the world says the level.
pref drlevels = 4
load drift
wait 5
expect text @LevelBoard/Label == "BÖLÜM 4"
set DriftManager.time = 0.5
wait 1
expect active @CanvasOver
expect text @CanvasOver/Why == "süre doldu"
setting language = en
expect text @CanvasOver/Why == "time is up"
expect text @LevelBoard/Label == "LEVEL 4"

# A value that is not a language is reported and read as "auto": English in a headless run.
setting language = klingon
expect text @CanvasOver/Why == "time is up"
setting language = tr
expect text @CanvasOver/Why == "süre doldu"

# The plate: the game's own default as written, and what a player typed never translated.
load Garage
frames 3
touch 960 540
frames 2
call Menu.Modified
call Menu.plakayaze
frames 1
expect text @plakagirdi == "ZORVANTI"
expect text @GarageCanvas/PlatePanel/Save == "KAYDET"
set @plakagirdi:Text.text = "GAS"
tap @GarageCanvas/PlatePanel/Save
frames 2
expect text @carobj1/Plate == "GAS"
expect text @plakagirdi == "GAS"

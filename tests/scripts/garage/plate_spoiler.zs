# The plate editor's default, saving and clearing; the stock spoiler watcher.
frames 3
touch 960 540
frames 2
call Menu.Modified
call Menu.plakayaze
frames 1
expect pref plate == "ZORVANTI"
expect text @plakagirdi == "ZORVANTI"
set @plakagirdi:Text.text = "ŞİMŞEK 34"
tap @GarageCanvas/PlatePanel/Save
frames 2
expect pref plate == "ŞİMŞEK 34"
expect active Menu.modified
expect hidden Menu.plakayz
expect field @carobj1/Plate:TextLabel3D.text == "ŞİMŞEK 34"
call Menu.plakayaze
tap @GarageCanvas/PlatePanel/Clear
frames 2
expect pref plate == ""
expect field @carobj1/Plate:TextLabel3D.text == "ZORVANTI"
# CLEAR empties the field and leaves the plate screen open for typing.
expect text @plakagirdi == ""
expect active Menu.plakayz
expect field @plakagirdi:InputField.focused == true
call Plaka.PlakaSil
frames 1
expect hidden Menu.plakayz
# Spoiler 4 on car 1: the stock lip goes within half a second and comes back without it.
call Menu.spoiler4
wait 0.5
expect hidden @carobj1/StockSpoiler
call Menu.spoilersil
wait 0.5
expect active @carobj1/StockSpoiler
expect pref spoilerp == 0

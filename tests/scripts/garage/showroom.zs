# The showroom: the start view until the first touch, the display car's held steering and stance,
# the marker hung on the selected car, and a spoiler bought like any part.
frames 3
expect active @Cameras/startcam
touch 960 540
frames 2
expect hidden @Cameras/startcam
expect active Menu.maincam
expect field @DisplayCar/FL:WheelCollider.suspensionDistance ~= 0.01 tol 0.0001
expect field @DisplayCar/RR:WheelCollider.camber ~= 5 tol 0.001
expect field @DisplayCar:CarController.steerInput ~= 0.4 tol 0.001
expect active @carobj1/pool
# Spoilers are sold: 2000 each, pending under "buyspoiler", bought-flags "bspt1" … "bspt10".
pref paras = 2000
call Menu.Modified
tap @GarageCanvas/Modified/SpoilersButton
frames 1
expect pref modifieds == 2
expect active Menu.spoilerpanel
expect unusable Menu.spbtn[3]
tap Menu.Lock_spbtn[3]
frames 1
expect field Menu.price == 2000
expect active Menu.spoilers[3]
tap @GarageCanvas/BuyCanvas/BuyConfirm
frames 1
expect pref bspt4 == 1
expect pref spoilerp == 4
expect pref paras == 0
expect usable Menu.spbtn[3]
expect log "girdimi2ye"
wait 0.5
expect hidden @carobj1/StockSpoiler
# The ways back close the spoiler list too.
call Menu.Back
expect hidden Menu.spoilerpanel

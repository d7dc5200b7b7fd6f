# Fitting and removing per car, suspension and camber presets on the real wheels, previews undone
# by the ways back, and a texture on car 2 only.
frames 3
touch 960 540
frames 2
pref bcarsbta1 = 1
pref wheelp = 4
pref wheelp3 = 6
call Menu.Modified
call Menu.cars2
call Menu.wheel5
expect pref wheelp2 == 5
expect active Menu.wheels5car2[0]
expect hidden Menu.wheelsorjcar2[3]
call Menu.wheelssil
expect pref wheelp2 == 0
expect pref wheelp == 4
expect pref wheelp3 == 6
expect active Menu.wheelsorjcar2[0]
call Menu.kaputustu10
expect active Menu.kaputscar2[9]
expect hidden Menu.kaputscar2[8]
call Menu.kaputustusil
call Menu.kaputustusil
expect pref kaputp2 == 0
expect hidden Menu.kaputscar2[9]
# A preview on car 2 goes away with Back; BackMenu shows the selected car.
call Menu.tavanustu3fake
expect active Menu.tavans2[2]
call Menu.Back
expect hidden Menu.tavans2[2]
expect active Menu.modified
expect active @carobj2
# A texture on car 2 only, its colour white.
call Menu.Boya
expect active Menu.carpanitcar2
expect hidden Menu.carpanitcar1
call Menu.cartex5
expect field Menu.CarBodycar2texture == 5
expect field Menu.CarBodycar2color == "white"
expect field Menu.CarBodytexture == 0
expect field Menu.CarBodycolor == "other"
expect pref cartexp2 == 5
call Menu.cartexsil
expect field Menu.CarBodycar2texture == 0
expect field Menu.CarBodycar2color == "white"
call Menu.Back
expect hidden Menu.carpanitcar2
# Car 1: lowered in the garage sits at 0.02, at 0.01 once Back re-applies the saved tuning.
call Menu.cars1
call Menu.asagi
expect pref airp == 2
expect field @carobj1/FL:WheelCollider.suspensionDistance ~= 0.02 tol 0.0001
expect field @carobj1/RR:WheelCollider.suspensionDistance ~= 0.02 tol 0.0001
call Menu.Back
expect field @carobj1/FL:WheelCollider.suspensionDistance ~= 0.01 tol 0.0001
# A partial preset keeps the other axle: front 0.2, rear as it was.
call Menu.onyukari
expect pref airp == 3
expect field @carobj1/FR:WheelCollider.suspensionDistance ~= 0.2 tol 0.0001
expect field @carobj1/RL:WheelCollider.suspensionDistance ~= 0.01 tol 0.0001
# Camber per axle.
call Menu.cambervar
expect field @carobj1/FL:WheelCollider.camber ~= 3 tol 0.001
expect field @carobj1/RR:WheelCollider.camber ~= 5 tol 0.001
call Menu.oncamber
expect pref camberp == 2
expect field @carobj1/FR:WheelCollider.camber ~= 10 tol 0.001
expect field @carobj1/RL:WheelCollider.camber ~= 5 tol 0.001
call Menu.BackMenu
expect active Menu.menu
expect hidden Menu.modified
expect active Menu.maincam
# The suspension, camber and texture rows show which preset is in force.
call Menu.yukari
frames 2
expect field @GarageCanvas/SuspensionPanel:KeyHighlight.selected == 1
call Menu.oncamber
frames 2
expect field @GarageCanvas/CamberPanel:KeyHighlight.selected == 2

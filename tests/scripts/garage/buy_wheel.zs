load Garage
frames 3
touch 960 540
frames 2
pref paras = 5000
tap @MenuCanvas/MainMenu/GarageButton
frames 2
expect active Menu.modified
tap @GarageCanvas/Modified/WheelsButton
frames 2
expect active Menu.wheel
expect pref modifieds == 1
tap Menu.Lock_wheelbt[6]
frames 2
expect active Menu.buycanvas
expect field Menu.price == 5000
expect active Menu.wheels7[0]
expect hidden Menu.wheelsorj[0]
tap @GarageCanvas/BuyCanvas/BuyConfirm
frames 2
expect pref paras == 0
expect pref bwheel7 == 1
expect pref wheelp == 7
expect usable Menu.Wheelbt[6]
expect hidden Menu.Lock_wheelbt[6]
dump

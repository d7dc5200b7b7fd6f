# Short balances, the not-enough-money panel's one second, cars bought at the exact price, and the
# confirmation that finds the balance fallen since the lock press.
frames 3
touch 960 540
frames 2
call Menu.Modified
call Menu.kaputusts
# 499 is one short of hood scoop 1: the panel shows, nothing is previewed.
pref paras = 499
frames 2
tap Menu.Lock_kustbtn[0]
frames 1
expect active Menu.notbuycanvas
expect hidden Menu.buycanvas
expect hidden Menu.kaputs[0]
expect pref buykust == 1
# A second short press half a second later does not restart the panel's second.
wait 0.5
tap Menu.Lock_kustbtn[1]
expect field Menu.price == 750
wait 0.45
expect active Menu.notbuycanvas
wait 0.1
expect hidden Menu.notbuycanvas
# Car 3 at exactly 30000: previewed and bought, then selected and unlocked.
call Menu.Cars
pref paras = 29999
frames 2
tap Menu.Lock_carsbtn[1]
frames 1
expect active Menu.notbuycanvas
expect active @carobj1
wait 1.1
# Previewing car 3 and cancelling shows car 1 again and selects nothing.
pref paras = 30000
frames 2
tap Menu.Lock_carsbtn[1]
frames 1
expect active @carobj3
call Menu.wheelonaykapa
expect active @carobj1
expect pref bcars == 1
expect pref buycars == 3
tap Menu.Lock_carsbtn[1]
frames 1
expect active Menu.buycanvas
expect active @carobj3
expect hidden @ShowroomCars/carobj1
tap @GarageCanvas/BuyCanvas/BuyConfirm
frames 1
expect pref paras == 0
expect pref bcars == 3
expect pref bcarsbta2 == 1
expect usable Menu.carsbtn[1]
expect hidden Menu.Lock_carsbtn[1]
expect log "girdimi3ye"
# The balance falls after the lock press: the confirmation buys nothing and says so.
call Menu.Wheels
pref paras = 5000
frames 2
tap Menu.Lock_wheelbt[2]
frames 1
expect active Menu.buycanvas
pref paras = 100
tap @GarageCanvas/BuyCanvas/BuyConfirm
frames 1
expect pref paras == 100
expect pref bwheel3 == 0
expect pref wheelp3 == 0
expect active Menu.notbuycanvas
expect unusable Menu.Wheelbt[2]
# The preview is on car 3 only; cancel puts car 3's own wheels back.
expect active Menu.wheels3car3[0]
call Menu.wheelonaykapa
expect active Menu.wheelsorjcar3[0]
expect hidden Menu.wheels3car3[0]
call Menu.cars1
expect active Menu.wheelsorj[0]
expect hidden Menu.wheels3[0]
# BackMenu throws a preview away too.
pref paras = 5000
frames 2
call Menu.Modified
call Menu.tavanusts
tap Menu.Lock_tustbtn[6]
frames 1
expect active Menu.tavans[6]
call Menu.BackMenu
expect hidden Menu.tavans[6]
expect hidden Menu.buycanvas
expect active Menu.menu
expect pref btust7 == 0

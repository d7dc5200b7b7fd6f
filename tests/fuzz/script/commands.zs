load Second
load Broken
load First
frames 1
expect scene == Second
touch down 1 10 10
touch move 1 20 20
touch up 1
touch 960 540
set @Keeper:Counter.interval = 0.5
call @Loader:DelayedSceneLoad.go
tap @Canvas/Menu/Go
expect text @Canvas/Menu/Go == "Go"
expect field @Keeper:Counter.updates ~= 3 tol 1
key escape down
ads fill off
dump

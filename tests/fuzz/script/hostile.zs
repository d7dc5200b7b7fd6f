wait 1e308
frames 1e19
timescale 1e-300
wait 1
pref a = 0x10
pref "kÿ" = 1
dump

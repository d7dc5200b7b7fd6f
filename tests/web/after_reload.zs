# The page reloaded after park1.zs: the progress it won is still there.
frames 2
expect pref paras == 1000
expect pref PerfectLevel == 1

# A button whose operation starts a routine that waits 1 s, then loads a second scene by name.
# The persistent object survives the load; the short-lived object removes itself after 0.5 s.
expect scene == First
expect active @Keeper
expect active @Shortlived
wait 0.4
expect active @Shortlived
wait 0.2
expect hidden @Shortlived

# A hidden or unusable button takes no touch.
touch 200 200
touch 960 750
wait 1.2
expect scene == First

tap @Go
wait 0.9
expect scene == First
wait 0.2
expect scene == Second
expect active @Keeper
expect active @Floor
expect hidden @Loader

# The new scene's repeating delayed call runs every 0.5 s.
call Counter.reset
wait 2.01
expect field @Floor:Counter.calls == 4

# Loading a broken scene is an error of the script (exit 1); the game says so on screen and goes back to
# the first scene of the list (the menu).
# closes with: 4 passed, 1 failed
load Second
frames 1
expect scene == Second
load Broken
frames 1
expect scene == First
expect active @SceneFailNotice
expect log "error"

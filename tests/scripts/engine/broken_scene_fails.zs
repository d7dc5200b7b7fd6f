# Loading a broken scene is an error of the script (exit 1), and the running scene stays.
# closes with: 3 passed, 1 failed
load Second
frames 1
expect scene == Second
load Broken
frames 1
expect scene == Second
expect log "error"

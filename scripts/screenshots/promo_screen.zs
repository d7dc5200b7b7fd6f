# docs/screenshot-promo_screen.png: the MORE GAMES screen with the studio's apps and their icons,
# downloaded from the loopback endpoint (tools/promo_server.py, started by scripts/screenshots.sh).
load promo
frames 1
expect text AppSystem.status == "Loading games..."
wait 3
expect field AppSystem.icons == 12
expect hidden @Status

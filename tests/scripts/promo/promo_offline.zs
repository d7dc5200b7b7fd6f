# The cross-promotion screen with no endpoint to reach: the status says so, no entry shows, and
# the close button goes back through the start screen.
setting promo.endpoint = "http://127.0.0.1:9/arabalar/vexta.php"
frames 2
touch 960 540
tap @MoreGamesButton
frames 1
expect scene == promo
expect text AppSystem.status == "Loading games..."
wait 2
expect text AppSystem.status == "Error! Data is not received"
expect log "Hata. Veriler çekilemedi"
expect field AppSystem.isBusy == false
expect field AppSystem.appNames == 0
tap @CloseButton
frames 1
expect scene == MainMenu
frames 3
expect scene == Garage

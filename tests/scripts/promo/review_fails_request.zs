# The review service refusing the request: the log says "error", the rate button gives way to the
# error text, and the reward already paid stays. No flow is launched.
setting review.fail = request
frames 2
touch 960 540
tap @ratebtn
expect pref paras == 5000
expect active RManager.ratebtn
wait 1
expect log "error"
expect hidden RManager.ratebtn
expect active RManager.error
expect pref paras == 5000
expect pref rateok == 1

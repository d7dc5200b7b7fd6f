# The review service granting the request but failing to launch the flow: the same outcome as a
# refused request, after the launch.
setting review.fail = launch
frames 2
touch 960 540
call moregamespref.paraver
expect pref paras == 5000
wait 1
expect log "review"
expect log "error"
expect hidden RManager.ratebtn
expect active RManager.error
expect field RManager._playReviewInfo == 0
expect pref paras == 5000

# The balance label follows "paras", however it changes, within one physics step.
fps 50
frames 2
expect text @Para == "0"
pref paras = 1234
frames 1
expect text @Para == "1234"
expect field Menu.moneys == 1234
pref paras = -75
frames 1
expect text @Para == "-75"
pref paras = 2147483647
frames 1
expect text @Para == "2147483647"

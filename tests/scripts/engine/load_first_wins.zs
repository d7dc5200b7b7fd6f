# Of the loads asked for in one frame the first is carried out, and the later ones are not even read:
# a broken scene asked for after it is no error.
frames 1
load Second
load Broken
load First
frames 1
expect scene == Second

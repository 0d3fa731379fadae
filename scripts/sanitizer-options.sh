# Sourced by the scripts that run the checking build: the first report of either sanitizer ends the
# program with a failing status. Leaks are not looked for: the window system's libraries keep what they
# allocate until the process ends, and those would drown ours.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

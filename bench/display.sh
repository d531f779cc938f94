# Sourced by the window benchmarks: a display to show windows on. Keeps
# DISPLAY when it is set; otherwise starts a private Xvfb on the first free
# display number from :90 and sets DISPLAY and xvfb (its process, for the
# caller's clean-up to end).
xvfb=
if [[ -z ${DISPLAY:-} ]]; then
  number=90
  while [[ -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
  Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:$number
  sleep 1
fi

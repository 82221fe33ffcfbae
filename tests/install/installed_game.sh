# check_installed_game PREFIX BUILT_VRBOL BUILT_PICTURES WORK: run from another directory,
# the game installed under PREFIX names its own pictures as the shipped ones and plays its
# intro on them exactly as the built game plays it on the built pictures. Calls `fail`.
check_installed_game() {
  local top=$1 built_vrbol=$2 built_pictures=$3 work=$4
  local pictures=$top/share/games/vrbol/pictures
  mkdir -p "$work/elsewhere" "$work/data"
  (
    cd "$work/elsewhere" || exit 1
    help=$(XDG_DATA_HOME=$work/data "$top/games/vrbol" --help 2>&1)
    grep -qF "$pictures" <<<"$help" || { echo "FAIL the installed game does not find its pictures: $help"; exit 1; }
    printf 'wait 3000\n' >intro.txt
    "$top/games/vrbol" --replay intro.txt --dir "$pictures" --dump installed.txt ||
      { echo "FAIL the installed game's replay exits $?"; exit 1; }
    "$built_vrbol" --replay intro.txt --dir "$built_pictures" --dump built.txt
    cmp -s installed.txt built.txt || { echo "FAIL the installed game shows another intro than the built one"; exit 1; }
    # In English the intro's hint line is the English picture's, installed beside the Czech.
    "$top/games/vrbol" --replay intro.txt --lang en --dir "$pictures" --dump installed.en.txt
    "$built_vrbol" --replay intro.txt --lang en --dir "$built_pictures" --dump built.en.txt
    cmp -s installed.en.txt built.en.txt && grep -q "left button" installed.en.txt ||
      { echo "FAIL the installed game shows another English intro than the built one"; exit 1; }
    # vrbol --window starts the installed vrbol-window beside it: without a display, it is
    # the window's own refusal that comes back, not vrbol's for a missing program.
    if [ -e "$top/games/vrbol-window" ]; then
      refusal=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME=$work/data \
        "$top/games/vrbol" --window 2>&1)
      grep -q "cannot open a window" <<<"$refusal" ||
        { echo "FAIL the installed vrbol --window does not start vrbol-window: $refusal"; exit 1; }
    fi
    [ -z "$(find "$pictures" -type f ! -name '*.obr')" ] || { echo "FAIL the replay wrote into the shipped pictures"; exit 1; }
  ) || failed=1
}

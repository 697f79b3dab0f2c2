# What the two sound renderers share. Intermediate files go to $work, which is removed on exit.

export OMP_NUM_THREADS=1 # the build already runs one renderer on each core

RATE=44100
MUSIC_LOUDNESS=-19 # dB RMS
MUSIC_CEILING=-2   # dB

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Repeatable noise and no dither: the same text always gives the same sound.
sox() {
    command sox -R -D -V1 --single-threaded "$@"
}

calculate() {
    LC_ALL=C awk "BEGIN { print $1 }"
}

# measure FILE STATISTIC [EFFECT...]: one figure of SoX's statistics, taken after the effects.
measure() {
    sox "$1" -n "${@:3}" stats 2>&1 | sed -n "s/^$2  *\([^ ]*\).*/\1/p"
}

# perform SOUND_FONT SCORE OUTPUT: plays ABC notation, dry and until the last note has died away.
# Leaves the MIDI file in $work/score.mid.
perform() {
    local report
    # abc2midi carries on after most mistakes, such as a bar of the wrong length.
    if ! report=$(abc2midi "$2" -o "$work/score.mid") || [[ $report =~ Error|Warning ]]; then
        echo "$report" >&2
        return 1
    fi
    # Loading the instruments without a reset unpacks only those that the score uses, which saves seconds.
    echo "load \"$1\" 0" >"$work/synth.conf"
    fluidsynth -niq -R 0 -C 0 -g 0.4 -r $RATE -O float -T wav -F "$3" -f "$work/synth.conf" \
        -o synth.dynamic-sample-loading=1 -o synth.default-soundfont= -o player.reset-synth=0 \
        "$work/score.mid" >/dev/null
}

# fold_into_loop INPUT SECONDS OUTPUT: mixes whatever rings on past SECONDS into the start, so that the end leads into it.
fold_into_loop() {
    sox "$1" "$work/body.wav" pad 0 1 trim 0 "$2"
    sox "$1" "$work/tail.wav" pad 0 1 trim "$2"
    sox -m "$work/body.wav" "$work/tail.wav" "$3"
}

# write_levelled INPUT OUTPUT GAIN CEILING: the finished file, raised by GAIN dB or as far as the CEILING allows.
write_levelled() {
    local room
    room=$(calculate "$4 - ($(measure "$1" 'Pk lev dB'))")
    sox "$1" -b 16 -e signed-integer "$2" gain "$(calculate "($3 < $room ? $3 : $room)")"
}

# write_music INPUT OUTPUT [TRIM]: the finished file at the loudness of all music, plus TRIM dB.
write_music() {
    write_levelled "$1" "$2" "$(calculate "$MUSIC_LOUDNESS + ${3:-0} - ($(measure "$1" 'RMS lev dB'))")" $MUSIC_CEILING
}

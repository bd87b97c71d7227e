#!/usr/bin/env bash
# A long random run under AddressSanitizer and UBSan: several copies of the random player at once, each
# playing seed after seed, and a tally of what they have played so far. See docs/fuzz.md.
#
#   tools/fuzz/sanitizer_run.sh start [SLOTS] [EVENTS_PER_SEED] [FIRST_SEED]   builds, then starts the slots
#   tools/fuzz/sanitizer_run.sh tally                                          events, faults and sanitizer reports so far
#   tools/fuzz/sanitizer_run.sh stop                                           ends the slots
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build/sanitize-fast/runs
fuzz=build/sanitize-fast/fuzz

slot() {  # slot number, first seed, events per seed
    local seed=$2
    while :; do
        rm -rf "$out/data_$seed"
        "$fuzz" --events "$3" --seed "$seed" --every 1000 --data-dir "$out/data_$seed" \
            >"$out/seed_$seed.report" 2>"$out/seed_$seed.log" || true
        rm -rf "$out/data_$seed"
        seed=$((seed + 1000))
    done
}

case "${1:-tally}" in
start)
    slots=${2:-$(nproc)} events=${3:-20000} first=${4:-1}
    tools/setup.sh
    cmake --preset sanitize-fast >/dev/null
    cmake --build --preset sanitize-fast --target fuzz bake
    mkdir -p "$out"
    # Leaks are checked when each run ends; a short allocation history keeps the runs quick.
    export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0
    export ASAN_OPTIONS=detect_leaks=1:malloc_context_size=2 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    for ((i = 0; i < slots; i++)); do
        slot "$i" $((first + i)) "$events" &
        echo $! >>"$out/slots.pid"
    done
    echo "$slots slots playing; '$0 tally' says how far they are"
    ;;
stop)
    [ -f "$out/slots.pid" ] && xargs -r kill <"$out/slots.pid" 2>/dev/null || true
    pkill -f "$fuzz --events" || true
    rm -f "$out/slots.pid"
    ;;
tally)
    events=0 faults=0 seeds=0
    for log in "$out"/seed_*.log; do
        [ -e "$log" ] || continue
        report=${log%.log}.report
        if [ -s "$report" ]; then  # finished: its report's first line
            line=$(head -1 "$report")
            n=$(sed -E 's/^seed [0-9]+: ([0-9]+) events.*/\1/' <<<"$line")
            f=$(sed -E 's/.* ([0-9]+) faults$/\1/' <<<"$line")
        else  # still playing, or stopped: its last progress line
            line=$(grep '^events' "$log" | tail -1 || true)
            n=$(sed -E 's/^events ([0-9]+),.*/\1/' <<<"${line:-events 0, faults 0,}")
            f=$(sed -E 's/.*faults ([0-9]+),.*/\1/' <<<"${line:-events 0, faults 0,}")
        fi
        events=$((events + n)) faults=$((faults + f)) seeds=$((seeds + 1))
    done
    echo "$seeds seeds, $events events, $faults faults"
    grep -l 'AddressSanitizer\|LeakSanitizer\|runtime error' "$out"/seed_* 2>/dev/null | sed 's/^/sanitizer report: /' || true
    grep -h -A1 '^FAULT' "$out"/seed_*.report 2>/dev/null | grep -v '^FAULT\|^--' | sort | uniq -c | sed 's/^/fault: /' || true
    ;;
*)
    echo "usage: $0 start [SLOTS] [EVENTS_PER_SEED] [FIRST_SEED] | tally | stop" >&2
    exit 2
    ;;
esac

#!/bin/bash
# Lets the monkey loose in the middle of the scenarios, so that it starts from every state that they set up.
#   tools/monkey.sh BUILD_FOLDER FIRST_SEED RUNS ACTIONS_PER_RUN [JOBS]
# A seed chooses the script, the line and the actions; a run that fails prints its script.
set -u
tests=$(dirname "$(readlink -f "$0")")/../tests
drive=$1/drive first=$2 runs=$3 actions=$4 jobs=${5:-1}
mapfile -t scenarios < <(find "$tests/scenarios" -name '*.drive' ! -name 'journey*' ! -path '*/devtool/*' | LC_ALL=C sort)
stages=("$tests"/monkey/*.drive)
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# Prints a script up to one of the lines after which the game is running.
beginning_of() {
    awk -v seed="$2" '{ line[NR] = $0 } /^(start|launch)/ { on = 1 } /^(quit|kill)/ { on = 0 }
        on && /^[a-z]/ && !/^(check|expect)/ { cuts[count++] = NR }
        END { for (i = 1; i <= cuts[seed * 7919 % count]; ++i) print line[i] }' "$1"
}

script_of() {
    local seed=$1
    if ((seed % 4 == 0)); then
        cat "${stages[seed / 4 % ${#stages[@]}]}"
    else
        beginning_of "${scenarios[(seed - seed / 4) * 101 % ${#scenarios[@]}]}" "$seed"
    fi
    echo "monkey $seed $actions"
}

play() {
    local seed=$1 output
    if output=$(script_of "$seed" | NELKA_LOG=fault "$drive" 2>&1); then
        grep '^{' <<<"$output" | tail -1 | tee "$results/$seed" | sed "s/^/clean $seed /"
    else
        printf 'FAILED %s\n%s\nthe script:\n%s\n' "$seed" "$output" "$(script_of "$seed")"
    fi
}

for ((seed = first; seed < first + runs; ++seed)); do
    (($(jobs -rp | wc -l) < jobs)) || wait -n
    play "$seed" &
done
wait

clean=$(ls "$results" | wc -l)
echo "$clean of $runs runs and $((clean * actions)) actions were clean"
echo "overlays not met:" $(comm -23 \
    <(grep -rhoP '^class \K(Popup|PopUp|Panel)\w+(?= : public (Pop|Panel|FlowPop))' "$tests/../src" | sort -u) \
    <(grep -rhoP '"\K\w+' "$results" | sort -u))
((clean == runs))

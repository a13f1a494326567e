#!/usr/bin/env bash
# Times varn beside mkdssp and the gemmi PDB round trip: throughput on a directory of structures; beside a plain
# copy of the directory and mdtraj's DSSP, with first runs and re-runs; peak memory on its largest file, growth
# with the length of one chain and with the number of helices in one chain, and thread scaling; then scores varn's
# helices and strands against the DSSP reference when the directory has one.
#
# Usage: bench/run.sh [PDB_DIR]          (default: ../shared/pdb/ beside the repository, when it is there)
# Environment: RUNS (timed runs per command, default 5), JOBS (parallel processes and varn threads, default 8),
#              RESULTS (directory for the raw results, default build/bench/), TMPDIR (where the structures are
#              copied and written; /dev/shm takes the disk out of the measurement).
set -euo pipefail

REPO=$(cd "$(dirname "$0")/.." && pwd)
if [ -n "${1:-}" ]; then
  dir=$1
elif [ -d "$REPO/../shared/pdb" ]; then
  dir=$REPO/../shared/pdb
else
  echo "Usage: $0 PDB_DIR" >&2
  echo "PDB_DIR is a directory of .pdb files to time varn on; the default, ../shared/pdb/ beside the repository," \
    "is not there." >&2
  exit 2
fi
[ -d "$dir" ] || { echo "$0: $dir: no such directory" >&2; exit 2; }
CORPUS=$(cd "$dir" && pwd)
compgen -G "$CORPUS/*.pdb" >/dev/null || { echo "$0: $dir: holds no .pdb files" >&2; exit 2; }
RUNS=${RUNS:-5}
JOBS=${JOBS:-8}
RESULTS=${RESULTS:-$REPO/build/bench}

# Reference tools from Debian; apt only runs when something is missing.
missing=()
command -v mkdssp >/dev/null || missing+=(dssp)
command -v gemmi >/dev/null || missing+=(gemmi)
command -v hyperfine >/dev/null || missing+=(hyperfine)
[ -x /usr/bin/time ] || missing+=(time)
/usr/bin/python3 -c 'import mdtraj' 2>/dev/null || missing+=(python3-mdtraj)
if ((${#missing[@]})); then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

cmake -S "$REPO" -B "$REPO/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$REPO/build" -j8 >/dev/null
VARN="$REPO/build/varn"
MAPS=""
if [ -d "$REPO/data/maps/varn" ]; then MAPS="-e $(printf %q "$REPO/data/maps/varn/")"; fi
VARN_CMD="$(printf %q "$VARN") $MAPS"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$RESULTS"
# Only this script's own files: RESULTS may be a directory the user keeps other things in.
rm -f "$RESULTS"/{env.tsv,checks.tsv,memory.tsv,chain-sizes.tsv,helix-sizes.tsv,hyperfine.log} \
  "$RESULTS"/{varn.stdout,varn.stderr,mkdssp-rejected.txt,gemmi-rejected.txt,agreement.txt,report.txt} \
  "$RESULTS"/{directory,subset,chain-varn,chain-mkdssp,helices-varn,threads,floor,mdtraj}.json
mkdir -p "$WORK/in" "$WORK/subset" "$WORK/varn" "$WORK/dssp" "$WORK/gemmi" "$WORK/scale-out"
cp "$CORPUS"/*.pdb "$WORK/in/"
cd "$WORK"  # varn may leave report files in its working directory

{
  echo "date	$(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "host	$(nproc) cores, $(free -g | awk '/^Mem:/{print $2}') GiB"
  echo "corpus	$CORPUS: $(ls "$WORK/in" | wc -l) files, $(du -sh "$WORK/in" | cut -f1)"
  echo "commit	$(git -C "$REPO" log -1 --format='%h %s' 2>/dev/null || echo unknown)"
  echo "maps	${MAPS:-none}"
  echo "versions	$(mkdssp --version 2>&1 | head -1); $(gemmi --version); $(hyperfine --version)"
  echo "load before	$(uptime)"
} >"$RESULTS/env.tsv"
cat "$RESULTS/env.tsv"

# One untimed run of each tool: varn's failures, the files mkdssp rejects.
echo "== checking runs"
# Status 3: some files failed, which are counted below.
status=0
eval "$VARN_CMD" in varn "$JOBS" >"$RESULTS/varn.stdout" 2>"$RESULTS/varn.stderr" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
  echo "varn failed:"; tail "$RESULTS/varn.stderr"; exit 1
fi
for f in in/*.pdb; do printf '%s\0%s\0' "$f" "dssp/$(basename "$f" .pdb).dssp"; done >dssp.args
for f in in/*.pdb; do printf '%s\0%s\0' "$f" "gemmi/$(basename "$f")"; done >gemmi.args
# xargs gives up after a command killed by a signal, and mkdssp aborts on some files: one shell per file
printf '#!/bin/sh\nmkdssp --output-format dssp "$1" "$2" 2>/dev/null || basename "$1"\n' >mkdssp-one
chmod +x mkdssp-one
xargs -0 -P"$JOBS" -n2 -a dssp.args ./mkdssp-one | sort >"$RESULTS/mkdssp-rejected.txt"
xargs -0 -P"$JOBS" -n2 -a gemmi.args sh -c 'gemmi convert "$0" "$1" 2>/dev/null || basename "$0"' \
  | sort >"$RESULTS/gemmi-rejected.txt"
for f in in/*.pdb; do
  grep -qxF "$(basename "$f")" "$RESULTS/mkdssp-rejected.txt" || cp "$f" subset/
done
for f in subset/*.pdb; do printf '%s\0%s\0' "$f" "dssp/$(basename "$f" .pdb).dssp"; done >subset.args
{
  echo "varn outputs	$(ls varn/*.pdb | wc -l) .pdb files"
  echo "varn error lines	$(grep -c . "$RESULTS/varn.stderr" || true)"
  echo "mkdssp rejected	$(wc -l <"$RESULTS/mkdssp-rejected.txt")"
  echo "gemmi rejected	$(wc -l <"$RESULTS/gemmi-rejected.txt")"
  echo "subset files	$(ls subset | wc -l), $(du -sh subset | cut -f1)"
} >"$RESULTS/checks.tsv"
cat "$RESULTS/checks.tsv"

hf() {  # hyperfine with its own options and commands; details go to hyperfine.log
  hyperfine --style basic "$@" >>"$RESULTS/hyperfine.log" 2>&1 || { tail -5 "$RESULTS/hyperfine.log"; exit 1; }
}

echo "== directory throughput"
hf --ignore-failure --warmup 1 --runs "$RUNS" --export-json "$RESULTS/directory.json" \
  -n varn-1 "$VARN_CMD in varn 1" \
  -n "varn-$JOBS" "$VARN_CMD in varn $JOBS" \
  -n mkdssp "xargs -0 -P$JOBS -n2 -a dssp.args ./mkdssp-one" \
  -n gemmi "xargs -0 -P$JOBS -n2 -a gemmi.args gemmi convert"

echo "== files mkdssp accepts"
hf --warmup 1 --runs "$RUNS" --export-json "$RESULTS/subset.json" \
  -n "varn-$JOBS" "$VARN_CMD subset varn $JOBS" \
  -n mkdssp "xargs -0 -P$JOBS -n2 -a subset.args ./mkdssp-one"

echo "== the floor and the fastest kernel: plain copy, mdtraj's DSSP, first runs and re-runs"
# One session, so that the ratios are measured side by side: a copy of the input directory into a fresh one;
# varn into a fresh directory (a first run) and into the directory of the checking run's outputs (a re-run,
# every output replacing an earlier one).
hf --ignore-failure --warmup 1 --runs "$RUNS" --export-json "$RESULTS/floor.json" \
  --prepare "rm -rf copy" -n copy "cp -r in copy" \
  --prepare "rm -rf fresh && mkdir fresh" -n varn-1 "$VARN_CMD in fresh 1" \
  --prepare "rm -rf fresh && mkdir fresh" -n "varn-$JOBS" "$VARN_CMD in fresh $JOBS" \
  --prepare true -n varn-1-rerun "$VARN_CMD in varn 1" \
  --prepare true -n "varn-$JOBS-rerun" "$VARN_CMD in varn $JOBS"
# mdtraj's DSSP right after, on the same files: its numpy is slowed down by these OpenBLAS settings.
env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3 "$REPO/bench/mdtraj_dssp.py" in "$RUNS" \
  "$RESULTS/mdtraj.json"

echo "== peak memory"
largest=$(ls -S in/*.pdb | head -1)
peak() {  # name, command...: maximum resident set in kB and the exit status
  local name=$1 status=0
  shift
  /usr/bin/time -v "$@" >/dev/null 2>time.txt || status=$?
  echo "$name	$(awk -F': ' '/Maximum resident set size/{print $2}' time.txt)	$status"
}
{
  echo "file	$(basename "$largest")	$(du -h "$largest" | cut -f1)"
  peak varn "$VARN" ${MAPS:+-e "$REPO/data/maps/varn/"} "$largest" largest-varn.pdb 1
  peak mkdssp mkdssp --output-format dssp "$largest" largest.dssp
  peak gemmi gemmi convert "$largest" largest-gemmi.pdb
} >"$RESULTS/memory.tsv"
cat "$RESULTS/memory.tsv"

echo "== growth with chain length"
# The longest chain of the corpus (ATOM records of the first model), and a shift along x that keeps its copies
# apart.
read -r long_file long_chain shift < <(python3 - "$CORPUS" <<'EOF'
import os, sys
best = (0, "", "", 0.0)
for name in sorted(os.listdir(sys.argv[1])):
    if not name.endswith(".pdb"):
        continue
    chains = {}
    for line in open(os.path.join(sys.argv[1], name), errors="replace"):
        if line.startswith("ENDMDL"):
            break
        if line.startswith("ATOM  ") and len(line) >= 54:
            keys, xs = chains.setdefault(line[21], (set(), []))
            keys.add(line[22:27])
            xs.append(float(line[30:38]))
    for chain, (keys, xs) in chains.items():
        best = max(best, (len(keys), name, chain, max(xs) - min(xs) + 20.0))
print(best[1], best[2] if best[2].strip() else "_", "%.1f" % best[3])
EOF
)
[ "$long_chain" = _ ] && long_chain=" "
# mkdssp refuses PDB files that do not start with a HEADER record
header="HEADER    SYNTHETIC CHAIN                         01-JAN-00   XSYN"
mkdir -p scale
for k in 1 2 4 8; do
  python3 "$REPO/bench/repeat_chain.py" "$CORPUS/$long_file" "$long_chain" "$k" "scale/chain-x$k.pdb" "$shift" |
    sed 's/.*: \([0-9]*\) residues$/\1/' | xargs printf 'chain-x%s\t%s\n' "$k" >>"$RESULTS/chain-sizes.tsv"
done
# start-up alone: the chain's first residue
awk '/^ATOM/ { key = substr($0, 23, 5); if (first == "") first = key; if (key != first) exit; print }' \
  scale/chain-x1.pdb >scale/chain-tiny.pdb
printf 'chain-tiny\t1\n' >>"$RESULTS/chain-sizes.tsv"
sed -i "1i $header" scale/*.pdb
echo "long chain	$long_chain of $long_file, copies $shift A apart" >>"$RESULTS/env.tsv"
sizes=$(cut -f1 "$RESULTS/chain-sizes.tsv" | paste -sd,)
hf --warmup 1 --runs "$RUNS" --export-json "$RESULTS/chain-varn.json" -L k "$sizes" \
  -n "varn {k}" "$VARN_CMD scale/{k}.pdb scale-out/{k}.pdb 1"
hf --runs 2 --export-json "$RESULTS/chain-mkdssp.json" -L k "$sizes" \
  -n "mkdssp {k}" "mkdssp --output-format dssp scale/{k}.pdb scale-out/{k}.dssp"

echo "== growth with the number of helices in a chain"
# One chain of short kinked helices (bench/helical_chain.py); start-up alone as above.
printf 'chain-tiny\t1\n' >>"$RESULTS/helix-sizes.tsv"
for n in 1250 2500 5000 10000; do
  python3 "$REPO/bench/helical_chain.py" "$n" "scale/helices-$n.pdb" >/dev/null
  printf 'helices-%s\t%s\n' "$n" "$n" >>"$RESULTS/helix-sizes.tsv"
done
sizes=$(cut -f1 "$RESULTS/helix-sizes.tsv" | paste -sd,)
hf --warmup 1 --runs "$RUNS" --export-json "$RESULTS/helices-varn.json" -L k "$sizes" \
  -n "varn {k}" "$VARN_CMD scale/{k}.pdb scale-out/{k}.pdb 1"

echo "== threads"
threads=$(python3 -c "print(','.join(str(t) for t in (1, 2, 4, 8, 16, 32) if t <= $JOBS))")
hf --ignore-failure --warmup 1 --runs "$RUNS" --export-json "$RESULTS/threads.json" -L t "$threads" -n "varn {t}" "$VARN_CMD in varn {t}"

echo "load after	$(uptime)" >>"$RESULTS/env.tsv"

if [ -f "$CORPUS/dssp/assignments.tsv" ]; then
  python3 "$REPO/bench/agreement.py" varn --pdb "$CORPUS" >"$RESULTS/agreement.txt" || true
fi
echo
python3 "$REPO/bench/report.py" "$RESULTS" | tee "$RESULTS/report.txt"

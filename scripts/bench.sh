#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimized into build-bench/
# (or $BENCH_BUILD_DIR), has protoc make requests of 200 and 2,000 generated
# .proto files, makes the larger one again without source info, runs the
# benchmarks and prints every figure with its target.
# Exits non-zero when a target is missed. Arguments go to the benchmark binary
# (Google Benchmark flags).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BENCH_BUILD_DIR:-$root/build-bench}"

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target quorvel_bench

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/requests"
for count in 200 2000; do
  protos="$work/protos-$count"
  python3 "$root/bench/gen_protos.py" "$count" "$protos"
  files=()
  for ((i = 0; i < count; i++)); do files+=("bench/p$i.proto"); done
  QUORVEL_CAPTURE="$work/requests/request-$count.bin" \
    protoc --plugin=protoc-gen-capture="$root/bench/capture_plugin.sh" \
    -I "$protos" --capture_out="$work" "${files[@]}"
  echo "bench: request of $count files: $(wc -c <"$work/requests/request-$count.bin") bytes"
done
"$build/bench/quorvel_bench" --strip_source_info <"$work/requests/request-2000.bin" \
  >"$work/requests/request-2000-no-source-info.bin"
echo "bench: request of 2000 files without source info:" \
  "$(wc -c <"$work/requests/request-2000-no-source-info.bin") bytes"

"$build/bench/quorvel_bench" "$@" "$work/requests"

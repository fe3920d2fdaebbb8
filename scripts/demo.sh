#!/usr/bin/env bash
# Installs what is missing, builds, and runs protoc with the plugin on the
# example .proto files. The plugin's service traces appear on standard error.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

bash "$root/scripts/build.sh"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
protoc --plugin=protoc-gen-quorvel="$build/plugins/js/cmd/protoc-gen-quorvel" \
  -I "$root/examples" --quorvel_out="$out" \
  demo/greet.proto demo/messages.proto
echo
echo "protoc exited with status 0; files written: $(find "$out" -type f | wc -l)"

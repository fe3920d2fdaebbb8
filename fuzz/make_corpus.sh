#!/usr/bin/env bash
# Rewrites the fuzz target's seed corpus, fuzz/corpus/, with protoc: requests
# for the .proto sets in fuzz/protos/ and the crafted requests in
# fuzz/crafted/ (text form). Each seed is a byte giving the parameter's
# length, the parameter, then the request.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
corpus="$here/corpus"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A plugin that keeps its request and answers with a response that only
# declares proto3 optional fields supported.
printf '#!/bin/sh\ncat > "$KEEP_REQUEST"\nprintf "\\020\\001"\n' > "$work/protoc-gen-keep"
chmod +x "$work/protoc-gen-keep"

# request PROTO...: the request protoc sends for these files.
request() {
  KEEP_REQUEST="$work/request" protoc --plugin=protoc-gen-keep="$work/protoc-gen-keep" \
    -I "$here/protos" --keep_out="$work" "$@"
}

# seed NAME [PARAMETER]: a seed of the kept request with the parameter.
seed() {
  local parameter="${2:-}"
  {
    printf "\\$(printf '%03o' "${#parameter}")"
    printf '%s' "$parameter"
    cat "$work/request"
  } > "$corpus/$1"
}

rm -rf "$corpus"
mkdir -p "$corpus"

request shop/orders.proto
seed shop
seed shop-source-relative paths=source_relative
seed shop-module-mismatch module=example.com/shop
seed bad-paths paths=bogus
seed bad-annotate-code annotate_code=TRUE
seed module-with-source-relative module=m,paths=source_relative
head -c 200 "$work/request" > "$work/truncated"
mv "$work/truncated" "$work/request"
seed truncated

request shop/common.proto shop/orders.proto
seed shop-mapped 'Mshop/common.proto=example.com/x;x,Mshop/orders.proto=example.com/x;x,annotate_code,,=v'

request legacy/v2.proto
seed legacy

request naming/names.proto
seed naming

request bad/no_package_path.proto
seed no-package-path
seed invalid-package-path Mbad/no_package_path.proto=plainword
seed mapped-package-path 'Mbad/no_package_path.proto=example.com/bad;bad'

request bad/same_path_a.proto bad/same_path_b.proto
seed conflicting-package-names

for text in "$here"/crafted/*.textproto; do
  protoc --encode=google.protobuf.compiler.CodeGeneratorRequest \
    google/protobuf/compiler/plugin.proto < "$text" > "$work/request"
  seed "$(basename "$text" .textproto)"
done

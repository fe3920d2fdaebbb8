#!/usr/bin/env python3
"""Writes COUNT synthetic .proto files into DIR for the whole-run benchmark.

Each file has its own package and package path, imports up to two earlier
files, and declares enums, messages with nested types and a service, all
commented, so that the request carries descriptors and source info of a
realistic shape.
"""
import os
import sys

MESSAGES = 13
FIELDS = 12


def file_text(i):
    lines = [
        'syntax = "proto3";',
        "",
        f"// Package p{i} of the synthetic benchmark set.",
        f"package bench.p{i};",
        "",
        f'option go_package = "example.com/bench/p{i}";',
        "",
    ]
    imports = [j for j in (i - 1, i // 2) if 0 <= j < i]
    for j in sorted(set(imports)):
        lines.append(f'import "bench/p{j}.proto";')
    lines.append("")
    lines += [
        "// Kinds of records.",
        "enum Kind {",
        "  KIND_UNSPECIFIED = 0; // no kind",
        "  KIND_ONE = 1;",
        "  KIND_TWO = 2;",
        "}",
        "",
    ]
    for m in range(MESSAGES):
        lines.append(f"// Record{m} carries the fields of record number {m}.")
        lines.append(f"// It is the {m}th message of file {i}.")
        lines.append(f"message Record{m} {{")
        for f in range(FIELDS):
            kind = f % 4
            if kind == 0:
                decl = f"string name_{f} = {f + 1};"
            elif kind == 1:
                decl = f"int64 count_{f} = {f + 1};"
            elif kind == 2:
                decl = f"Kind kind_{f} = {f + 1};"
            elif m > 0:
                decl = f"Record{m - 1} previous_{f} = {f + 1};"
            else:
                decl = f"repeated bytes blob_{f} = {f + 1};"
            lines.append(f"  // Field {f} of record {m}.")
            lines.append(f"  {decl}")
        lines.append("  // A nested entry.")
        lines.append("  message Entry {")
        lines.append("    string key = 1; // the key")
        lines.append("    Kind value = 2; // the value")
        lines.append("  }")
        lines.append("  repeated Entry entries = 100;")
        lines.append("}")
        lines.append("")
    if imports:
        lines.append("// Links to the imported files.")
        lines.append("message Link {")
        for n, j in enumerate(sorted(set(imports))):
            lines.append(f"  bench.p{j}.Record0 target_{j} = {n + 1};")
        lines.append("}")
        lines.append("")
    lines.append(f"// Service{i} serves the records of file {i}.")
    lines.append(f"service Service{i} {{")
    for m in range(0, MESSAGES, 3):
        stream = "stream " if m % 2 else ""
        lines.append(f"  // Get{m} returns record {m}.")
        lines.append(f"  rpc Get{m}(Record{m}) returns ({stream}Record{(m + 1) % MESSAGES});")
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: gen_protos.py COUNT DIR")
    count, out = int(sys.argv[1]), sys.argv[2]
    os.makedirs(os.path.join(out, "bench"), exist_ok=True)
    for i in range(count):
        with open(os.path.join(out, "bench", f"p{i}.proto"), "w") as f:
            f.write(file_text(i))


if __name__ == "__main__":
    main()

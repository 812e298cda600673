#!/usr/bin/env python3
# Compiles all test sources of each test binary as one translation unit (syntax only): a name two files define alike
# fails here, whichever batches of the unity build the files fall into later.
# Usage: tools/test_batches_check.py [build folder, default build/test] [binary ...]
import collections
import json
import os
import re
import shlex
import subprocess
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "test"))
wanted = set(sys.argv[2:])
with open(os.path.join(build, "compile_commands.json")) as f:
    commands = json.load(f)

# The unity build's batches name their files; all files of a binary's batches go into one unit.
binaries = collections.defaultdict(list)
for entry in commands:
    match = re.search(r"tests/CMakeFiles/(\w+_tests)\.dir/", entry["command"])
    if not match or (wanted and match.group(1) not in wanted):
        continue
    # (A file compiled on its own, SKIP_UNITY_BUILD_INCLUSION, shares no unit and is left out.)
    if "/Unity/" in entry["file"]:
        with open(entry["file"]) as unity:
            binaries[match.group(1)].append((entry, re.findall(r'#include "([^"]+)"', unity.read())))
if not binaries:
    sys.exit("no batches of the unity build in %s (RKV_TEST_UNITY_BUILD=OFF?)" % build)

failed = False
for binary, entries in sorted(binaries.items()):
    sources = sorted({s for _, files in entries for s in files})
    unit = os.path.join(build, "tests", binary + "_one_unit.cpp")
    with open(unit, "w") as out:
        out.writelines('#include "%s"\n' % s for s in sources)
    defines = sorted({a for entry, _ in entries for a in shlex.split(entry["command"]) if a.startswith("-D")})
    args = [a for a in shlex.split(entries[0][0]["command"]) if not a.startswith("-D")]
    if "ccache" in os.path.basename(args[0]):
        args = args[1:]
    at = args.index("-o")
    del args[at:at + 2]
    at = args.index("-c")
    args[at:at + 2] = ["-fsyntax-only", "-w", unit]
    run = subprocess.run(args[:1] + defines + args[1:], cwd=entries[0][0]["directory"], capture_output=True, text=True)
    errors = [line for line in run.stderr.splitlines() if " error: " in line and ".moc:" not in line]
    print("%s: %d files, %s" % (binary, len(sources), "%d errors" % len(errors) if errors else "no clash"))
    for line in errors[:20]:
        print("  " + line)
    failed = failed or bool(errors)
    os.remove(unit)
sys.exit(1 if failed else 0)

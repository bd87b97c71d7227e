#!/usr/bin/env python3
"""Checks that every file under src/ includes only its own floor or floors below it,
and that the general libraries stay inside the floors allowed to use them."""
import pathlib
import re
import sys

FLOORS = ["engine", "framework", "platform_sdk", "data", "ads", "rewards", "modes", "meta", "host", "app"]
# Libraries other than glm and fmt may only be included from these floors.
LIBRARY_FLOORS = {"engine", "host", "app"}
LIBRARY_PREFIXES = ("SDL", "yaml-cpp/", "nlohmann/", "openssl/", "curl/", "spdlog/", "CLI/")

root = pathlib.Path(__file__).resolve().parent.parent / "src"
include = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
failures = []
for path in sorted(root.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    floor = path.relative_to(root).parts[0]
    if floor not in FLOORS:
        failures.append(f"{path.relative_to(root.parent)}: not in a known floor")
        continue
    level = FLOORS.index(floor)
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        m = include.match(line)
        if not m:
            continue
        target = m.group(1)
        head = target.split("/")[0]
        where = f"{path.relative_to(root.parent)}:{number}"
        if head in FLOORS and FLOORS.index(head) > level:
            failures.append(f"{where}: includes {target}, a higher floor")
        if target.startswith(LIBRARY_PREFIXES) and floor not in LIBRARY_FLOORS:
            failures.append(f"{where}: includes {target} outside engine/, host/ and app/")
        if target.startswith(LIBRARY_PREFIXES) and path.suffix == ".h":
            failures.append(f"{where}: includes {target} in a header")
for f in failures:
    print(f)
sys.exit(1 if failures else 0)

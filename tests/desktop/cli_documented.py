#!/usr/bin/env python3
"""tarvoid-cli's manual page and its bash completion name every command, identifier kind and
option that the companion's own usage text names.

usage: cli_documented.py TARVOID_CLI DESKTOP_DIR
"""
import re
import subprocess
import sys

cli, desktop = sys.argv[1], sys.argv[2]
usage = subprocess.run([cli, "--help"], capture_output=True, text=True, check=True).stdout

commands = set(re.findall(r"^usage: tarvoid-cli (\w+)", usage, re.M))
options = set(re.findall(r"(?<![\w-])(--[a-z][a-z-]*)", usage))
id_usage = usage.split("usage: tarvoid-cli id", 1)[1].split("usage:", 1)[0]
kinds = set(re.findall(r"^  ([a-z]+) [A-Z]", id_usage, re.M))
if not commands or not options or not kinds:
    sys.exit("the usage text names no commands, options or kinds: the check reads it wrongly")

with open(f"{desktop}/man/tarvoid-cli.1", encoding="utf-8") as f:
    manual = f.read().replace("\\-", "-")
with open(f"{desktop}/completion/tarvoid-cli", encoding="utf-8") as f:
    completion = f.read()

missing = []
for name, text in (("manual page", manual), ("completion", completion)):
    words = set(re.findall(r"[\w-]+", text))
    for word in sorted(commands | kinds | options):
        if word not in words:
            missing.append(f"{name}: {word}")
if missing:
    sys.exit("not documented:\n  " + "\n  ".join(missing))
print(f"{len(commands)} commands, {len(kinds)} kinds, {len(options)} options documented")

#!/usr/bin/env python3
"""Refreshes translations/tarvoid_es.ts from the sources (lupdate) and fills in the Spanish
texts listed in translations/pending/*.tsv (context<TAB>English<TAB>Spanish, \\n for line
breaks). Texts already finished in the .ts keep their translation unless a .tsv line gives one."""
import glob, os, subprocess, sys
import xml.etree.ElementTree as ET

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
os.chdir(root)
subprocess.run(["bash", "scripts/update-translations.sh"], check=True, stdout=subprocess.DEVNULL)
pending = {}
for path in sorted(glob.glob("translations/pending/*.tsv")):
    for n, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.rstrip("\n")
        if not line.strip():
            continue
        parts = line.split("\t")
        if len(parts) != 3:
            sys.exit(f"{path}:{n}: expected context<TAB>English<TAB>Spanish")
        ctx, en, es = (p.replace("\\n", "\n") for p in parts)
        pending[(ctx, en)] = es
        pending.setdefault(("*", en), es)
tree = ET.parse("translations/tarvoid_es.ts")
missing = []
for context in tree.getroot().iter("context"):
    name = context.find("name").text
    for m in context.iter("message"):
        src = m.find("source").text or ""
        tr = m.find("translation")
        es = pending.get((name, src)) or pending.get(("*", src))
        if es is not None:
            tr.text = es
            tr.attrib.pop("type", None)
        elif tr.get("type") == "unfinished" or not (tr.text or ""):
            missing.append(f"{name}\t{src}")
tree.write("translations/tarvoid_es.ts", encoding="utf-8", xml_declaration=True)
# Keep lupdate's DOCTYPE line so later lupdate runs leave the file as it is.
text = open("translations/tarvoid_es.ts", encoding="utf-8").read()
text = text.replace("<?xml version='1.0' encoding='utf-8'?>", '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1)
open("translations/tarvoid_es.ts", "w", encoding="utf-8").write(text)
subprocess.run(["bash", "scripts/update-translations.sh"], check=True, stdout=subprocess.DEVNULL)
if missing:
    print("Without Spanish:\n" + "\n".join(missing))
    sys.exit(1)

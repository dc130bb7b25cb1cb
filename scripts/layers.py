#!/usr/bin/env python3
"""Draws the include graph of the tree by folder and checks the layers.

Folders, read from the bottom up, are the layers; a file may include only from its own folder
or from folders below it. Within a folder, modules (a .h/.cpp/.ui set sharing a name) must not
include one another in a cycle. Prints the folder graph (arrows with their include counts) and
every upward arrow or module cycle; exits 1 when there is any.

    python3 scripts/layers.py            # the graph and the verdict
    python3 scripts/layers.py --dot      # the folder graph in Graphviz form
"""
import os
import re
import sys

LAYERS = ["core", "rules", "widgets", "tags", "accounts", "rating", "applications", "submission",
          "tools", "app", "cli"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    top = path.split("/", 1)[0]
    return top if top in LAYERS else None


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    files = []
    for top in LAYERS:
        for dirpath, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    files.append(os.path.relpath(os.path.join(dirpath, name), root))
    # Unqualified includes resolve through each library's own folder first, then by file name.
    by_name = {}
    for f in files:
        by_name.setdefault(os.path.basename(f), []).append(f)

    def resolve(src, inc):
        if inc.startswith("ui_") or inc.endswith(".moc"):
            return None
        candidate = os.path.normpath(os.path.join(os.path.dirname(src), inc))
        if candidate in files:
            return candidate
        if inc in files:
            return inc
        found = by_name.get(os.path.basename(inc), [])
        if len(found) == 1:
            return found[0]
        same = [f for f in found if layer_of(f) == layer_of(src)]
        return same[0] if same else (found[0] if found else None)

    edges = {}
    module_edges = {}
    for src in files:
        with open(os.path.join(root, src), encoding="utf-8", errors="replace") as fh:
            text = fh.read()
        for inc in INCLUDE.findall(text):
            target = resolve(src, inc)
            if not target:
                continue
            a, b = layer_of(src), layer_of(target)
            if a != b:
                edges.setdefault((a, b), []).append(f"{src} includes {inc}")
            ma, mb = os.path.splitext(src)[0], os.path.splitext(target)[0]
            if ma != mb:
                module_edges.setdefault(ma, set()).add(mb)

    if "--dot" in sys.argv:
        print("digraph layers {\n  rankdir=BT;")
        for (a, b), why in sorted(edges.items()):
            print(f'  "{a}" -> "{b}" [label="{len(why)}"];')
        print("}")
        return 0

    rank = {name: i for i, name in enumerate(LAYERS)}
    print("Folder graph (from -> to: includes):")
    for (a, b), why in sorted(edges.items(), key=lambda e: (rank[e[0][0]], rank[e[0][1]])):
        print(f"  {a:<12} -> {b:<12} {len(why)}")
    upward = [w for (a, b), why in edges.items() if rank[b] > rank[a] for w in why]

    # Module cycles (strongly connected components of more than one module).
    index, low, stack, on, cycles, counter = {}, {}, [], set(), [], [0]

    def strong(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in module_edges.get(v, ()):
            if w not in index:
                strong(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                cycles.append(sorted(comp))

    sys.setrecursionlimit(10000)
    for v in sorted(module_edges):
        if v not in index:
            strong(v)

    for line in sorted(upward):
        print("UPWARD  " + line)
    for comp in cycles:
        print("CYCLE   " + " <-> ".join(comp))
    if upward or cycles:
        print(f"{len(upward)} upward include(s), {len(cycles)} module cycle(s)")
        return 1
    print("No upward include and no module cycle.")
    return 0


if __name__ == "__main__":
    sys.exit(main())

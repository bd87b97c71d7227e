#!/usr/bin/env python3
"""Write the generated SVGs into content/art (run from anywhere)."""
import os, sys, importlib
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
import svglib
mods = [m[:-3] for m in sorted(os.listdir(here)) if m.endswith(".py") and m not in ("svglib.py", "build.py")]
for m in mods:
    importlib.import_module(m)
svglib.write_all(os.path.join(here, "..", "..", "content", "art"))
print(len(svglib.REG), "drawings")

#!/usr/bin/env python3
"""Lay baked sprites out on labelled contact sheets.

    contact_sheet.py OUT_DIR SHEET_DIR

Reads OUT_DIR/art/sprites.json and the baked PNGs, and writes, per folder
(objects, scenery, ui, ui/digits, ...), two sheets into SHEET_DIR:
  <folder>_64.png    every sprite scaled to 64 px tall (as in the item strip)
  <folder>_full.png  every sprite at its authored size (the very largest scaled to fit)
Each tile is labelled with the sprite's address. Rendered with rsvg-convert.
"""
import base64
import json
import os
import subprocess
import sys
from xml.sax.saxutils import escape

LABEL = 12
PAD = 10
# The renderer refuses sheets over 32767 px a side: on the full-size sheet, scale a picture whose longer
# side is larger than this down to it (several-screens-wide backdrops) and say so in its label.
FULL_MAX = 1200


def sheet(items, art_dir, mode, dst):
    # items: list of (addr, entry)
    tiles = []
    for addr, e in items:
        if mode == "64":
            h = 64
            w = max(8, round(e["w"] * 64 / e["h"]))
            if w > 320:                       # very wide things: fit in 320 x 64
                h = max(8, round(64 * 320 / w))
                w = 320
        else:
            w, h = e["w"], e["h"]
            if max(w, h) > FULL_MAX:
                k = FULL_MAX / max(w, h)
                w, h = max(8, round(w * k)), max(8, round(h * k))
        tw = max(w, 7 * len(addr.split("/")[-1]) + 4, 72)
        tiles.append((addr, e, w, h, tw))
    maxrow = 1400 if mode == "64" else max(2200, max(t[4] for t in tiles) + 2 * PAD)
    rows, row, x = [], [], PAD
    for t in tiles:
        if row and x + t[4] + PAD > maxrow:
            rows.append(row)
            row, x = [], PAD
        row.append(t)
        x += t[4] + PAD
    if row:
        rows.append(row)
    parts, y = [], PAD
    width = 0
    for row in rows:
        rh = max(t[3] for t in row) + LABEL + 10
        x = PAD
        for addr, e, w, h, tw in row:
            with open(os.path.join(art_dir, e["png"]), "rb") as f:
                data = base64.b64encode(f.read()).decode()
            parts.append(f'<rect x="{x - 3}" y="{y - 3}" width="{tw + 6}" height="{rh + 2}" rx="6" fill="#fff8ea"/>')
            ix = x + (tw - w) / 2
            parts.append(f'<image x="{ix}" y="{y + (rh - LABEL - 8 - h)}" width="{w}" height="{h}" '
                         f'preserveAspectRatio="none" href="data:image/png;base64,{data}"/>')
            parts.append(f'<text x="{x + tw / 2}" y="{y + rh - 4}" font-size="{LABEL}" text-anchor="middle" '
                         f'fill="#5b3a29">{escape(addr.split("/")[-1])}</text>')
            x += tw + PAD
        width = max(width, x)
        y += rh + PAD
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{y}" viewBox="0 0 {width} {y}" '
           f'font-family="DejaVu Sans"><rect width="{width}" height="{y}" fill="#e9d9bb"/>'
           + "".join(parts) + "</svg>")
    tmp = dst + ".svg"
    with open(tmp, "w") as f:
        f.write(svg)
    r = subprocess.run(["rsvg-convert", "-o", dst, tmp], capture_output=True, text=True)
    os.remove(tmp)
    if r.returncode != 0:
        sys.exit(f"contact_sheet: rsvg-convert failed for {dst}: {r.stderr.strip()}")


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: contact_sheet.py OUT_DIR SHEET_DIR")
    art_dir = os.path.join(argv[1], "art")
    sprites = json.load(open(os.path.join(art_dir, "sprites.json")))
    folders = {}
    for addr, e in sorted(sprites.items()):
        folders.setdefault(os.path.dirname(addr) or "top", []).append((addr, e))
    os.makedirs(argv[2], exist_ok=True)
    for folder, items in sorted(folders.items()):
        name = folder.replace("/", "_")
        for mode in ("64", "full"):
            dst = os.path.join(argv[2], f"{name}_{mode}.png")
            sheet(items, art_dir, mode, dst)
            print(dst)


if __name__ == "__main__":
    main(sys.argv)

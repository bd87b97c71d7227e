#!/usr/bin/env python3
"""Bake Findling's art and sound.

    bake.py CONTENT_DIR OUT_DIR

* every CONTENT_DIR/art/**/*.svg  -> OUT_DIR/art/<same path>.png at twice its
  authored size (no side above 4096 px; larger ones are scaled down to fit);
* for every picture baked at 1024 px or more on a side, OUT_DIR/art/<same path>.small.png at an
  eighth of that, which the game reads where the picture is drawn small (a level's thumbnail);
* OUT_DIR/art/sprites.json with the authored sizes and 9-slice borders;
* every CONTENT_DIR/sound/*.score -> OUT_DIR/sound/<name>.wav (16-bit PCM,
  44.1 kHz mono), synthesised here and written with sox, then read back and
  checked for clipping and, for looping scores, for a click at the loop seam.
  WAV rather than Ogg: a lossy codec smears the first and last samples, and
  that alone made the loop seam measurably uneven.

Only what changed is redone (content hashes are kept in OUT_DIR/.bake_stamp.json);
outputs whose source was removed are removed. Nothing is printed when nothing
changed. A broken SVG or score stops the bake with a message naming the file
(and the line, for scores) and a non-zero exit status.

Needs: Python 3 (standard library), rsvg-convert, sox.
"""
import array
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import score as scorelib  # noqa: E402

BAKE_VERSION = 3          # bump to force a full re-bake after a change here
ART_SCALE = 2
MAX_SIDE = 4096
SAMPLE_RATE = scorelib.SAMPLE_RATE
SMALL_FROM_SIDE = 1024    # baked pictures this large get a small copy...
SMALL_HALVINGS = 3        # ...halved this often (an eighth of the side)


class BakeError(Exception):
    pass


def sha(*parts):
    h = hashlib.sha256()
    for p in parts:
        h.update(p if isinstance(p, bytes) else str(p).encode())
    return h.hexdigest()


# ---------------------------------------------------------------- art

_LEN = re.compile(r"^\s*([0-9]*\.?[0-9]+)\s*(px)?\s*$")


def svg_info(path, rel):
    """Authored size and slice of an SVG; raises BakeError naming the file."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        raise BakeError(f"{rel}: broken SVG: {e}")
    if not root.tag.endswith("svg"):
        raise BakeError(f"{rel}: root element is <{root.tag}>, not <svg>")
    size = []
    for key in ("width", "height"):
        m = _LEN.match(root.get(key, ""))
        if not m:
            raise BakeError(f"{rel}: root <svg> needs a {key} in px (got {root.get(key)!r})")
        size.append(float(m.group(1)))
    w, h = size
    if w <= 0 or h <= 0:
        raise BakeError(f"{rel}: width and height must be positive")
    if root.get("viewBox") is None:
        raise BakeError(f"{rel}: root <svg> needs a viewBox")
    info = {"w": int(round(w)), "h": int(round(h))}
    sl = root.get("data-slice")
    if sl is not None:
        try:
            vals = [int(round(float(v))) for v in sl.replace(",", " ").split()]
        except ValueError:
            vals = []
        if len(vals) != 4 or min(vals) < 0 or vals[0] + vals[2] >= w or vals[1] + vals[3] >= h:
            raise BakeError(f"{rel}: data-slice must be 'left top right bottom' inside the size (got {sl!r})")
        info["slice"] = vals
    return info


def baked_size(info):
    w, h = info["w"] * ART_SCALE, info["h"] * ART_SCALE
    if max(w, h) > MAX_SIDE:
        k = MAX_SIDE / max(w, h)
        w, h = max(1, int(w * k)), max(1, int(h * k))
    return w, h


def bake_svg(src, dst, info, rel, halvings=0):
    """Renders the SVG at its baked size, or halved `halvings` times, rounded up so that the game never
    gets fewer pixels than it asks for."""
    w, h = baked_size(info)
    w, h = -(-w // (1 << halvings)), -(-h // (1 << halvings))
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    tmp = dst + ".tmp"
    r = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png", "-o", tmp, src],
                       capture_output=True, text=True)
    if r.returncode != 0 or not os.path.exists(tmp):
        if os.path.exists(tmp):
            os.remove(tmp)
        raise BakeError(f"{rel}: rsvg-convert failed: {r.stderr.strip()}")
    os.replace(tmp, dst)


# ---------------------------------------------------------------- sound

# Loop seam: the loop is rendered circularly (notes that ring past the end are
# folded back onto its start), so the seam should look like any other pair of
# neighbouring samples. The check compares the seam with the loop's own
# neighbourhood: the jump last->first sample must stay below
#   max(SEAM_JUMP_FLOOR, SEAM_FACTOR * largest step within SEAM_WINDOW on either side)
# and the change of slope (second difference) across the seam likewise below
#   max(SEAM_BEND_FLOOR, SEAM_FACTOR * largest second difference nearby).
# A hard cut in a tone at -12 dBFS jumps by ~0.25 and fails; a smooth seam passes.
SEAM_WINDOW = 0.005       # seconds
SEAM_FACTOR = 1.5
SEAM_JUMP_FLOOR = 0.002   # about -54 dBFS
SEAM_BEND_FLOOR = 0.0005
CLIP_LEVEL = 0.999        # "at or above full scale" after decoding
EDGE_LEVEL = 0.01         # one-shot effects must start and end below this (-40 dBFS)


def decode(path):
    r = subprocess.run(["sox", path, "-t", "f32", "-c", "1", "-r", str(SAMPLE_RATE), "-"],
                       capture_output=True)
    if r.returncode != 0:
        raise BakeError(f"{path}: sox could not decode: {r.stderr.decode().strip()}")
    a = array.array("f")
    a.frombytes(r.stdout[: len(r.stdout) // 4 * 4])
    return a


def db(x):
    import math
    return -999.0 if x <= 0 else 20 * math.log10(x)


def measure(samples, loop, rel):
    n = len(samples)
    if n < 16:
        raise BakeError(f"{rel}: rendered sound is empty")
    peak = max(max(samples), -min(samples))
    rms = (sum(x * x for x in samples) / n) ** 0.5
    figs = {"seconds": round(n / SAMPLE_RATE, 3), "peak_dbfs": round(db(peak), 2),
            "rms_dbfs": round(db(rms), 2)}
    faults = []
    if peak >= CLIP_LEVEL:
        clipped = sum(1 for x in samples if abs(x) >= CLIP_LEVEL)
        faults.append(f"clips: peak {db(peak):.2f} dBFS, {clipped} samples at full scale")
    if loop:
        wn = max(4, int(SEAM_WINDOW * SAMPLE_RATE))
        ring = list(samples[n - wn:]) + list(samples[:wn])   # seam between wn-1 and wn
        steps = [ring[i + 1] - ring[i] for i in range(len(ring) - 1)]
        bends = [steps[i + 1] - steps[i] for i in range(len(steps) - 1)]
        jump = abs(steps[wn - 1])
        bend = max(abs(bends[wn - 2]), abs(bends[wn - 1]))
        near_steps = [abs(s) for i, s in enumerate(steps) if i != wn - 1]
        near_bends = [abs(b) for i, b in enumerate(bends) if i not in (wn - 2, wn - 1)]
        jlim = max(SEAM_JUMP_FLOOR, SEAM_FACTOR * max(near_steps))
        blim = max(SEAM_BEND_FLOOR, SEAM_FACTOR * max(near_bends))
        figs.update(seam_jump=round(jump, 6), seam_jump_limit=round(jlim, 6),
                    seam_bend=round(bend, 6), seam_bend_limit=round(blim, 6))
        if jump > jlim:
            faults.append(f"loop seam clicks: jump {jump:.5f} > limit {jlim:.5f}")
        if bend > blim:
            faults.append(f"loop seam clicks: slope change {bend:.5f} > limit {blim:.5f}")
    else:
        head, tail = abs(samples[0]), abs(samples[-1])
        figs.update(first=round(head, 6), last=round(tail, 6))
        if head > EDGE_LEVEL or tail > EDGE_LEVEL:
            faults.append(f"starts or ends with a click (first {head:.4f}, last {tail:.4f})")
    if faults:
        raise BakeError(f"{rel}: " + "; ".join(faults))
    return figs


def bake_score(src, dst, rel):
    with open(src, encoding="utf-8") as f:
        text = f.read()
    try:
        sc = scorelib.parse(text, rel)
    except scorelib.ScoreError as e:
        raise BakeError(str(e))
    samples = scorelib.render(sc)
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    with tempfile.TemporaryDirectory() as td:
        raw = os.path.join(td, "in.f32")
        with open(raw, "wb") as f:
            samples.tofile(f)
        tmp = os.path.join(td, "out.wav")
        r = subprocess.run(["sox", "-t", "f32", "-r", str(SAMPLE_RATE), "-c", "1", raw,
                            "-b", "16", "-e", "signed-integer", tmp], capture_output=True, text=True)
        if r.returncode != 0:
            raise BakeError(f"{rel}: sox failed: {r.stderr.strip()}")
        figs = measure(decode(tmp), sc.loop, rel)
        shutil.move(tmp, dst + ".tmp")
        os.replace(dst + ".tmp", dst)
    return figs


# ---------------------------------------------------------------- main

def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    content, out = argv[1], argv[2]
    art_in, snd_in = os.path.join(content, "art"), os.path.join(content, "sound")
    art_out, snd_out = os.path.join(out, "art"), os.path.join(out, "sound")
    stamp_path = os.path.join(out, ".bake_stamp.json")
    try:
        stamp = json.load(open(stamp_path))
        if stamp.get("version") != BAKE_VERSION:
            stamp = {}
    except (OSError, ValueError):
        stamp = {}
    old = stamp.get("files", {})
    new = {}
    changed = []
    errors = []

    def collect(base, ext):
        found = []
        if os.path.isdir(base):
            for d, dirs, files in os.walk(base):
                dirs.sort()
                for fn in sorted(files):
                    if fn.endswith(ext):
                        found.append(os.path.relpath(os.path.join(d, fn), base).replace(os.sep, "/"))
        return found

    sprites = {}
    for rel in collect(art_in, ".svg"):
        src = os.path.join(art_in, rel)
        key = "art/" + rel
        data = open(src, "rb").read()
        h = sha(BAKE_VERSION, ART_SCALE, MAX_SIDE, data)
        addr = rel[:-4]
        png = addr + ".png"
        dst = os.path.join(art_out, png)
        try:
            if old.get(key, {}).get("hash") == h and os.path.exists(dst):
                info = old[key]["info"]
            else:
                info = svg_info(src, os.path.join(content, "art", rel))
                bake_svg(src, dst, info, os.path.join(content, "art", rel))
                changed.append(key)
        except BakeError as e:
            errors.append(str(e))
            continue
        new[key] = {"hash": h, "info": info, "out": "art/" + png}
        entry = {"w": info["w"], "h": info["h"], "png": png}
        if "slice" in info:
            entry["slice"] = info["slice"]
        if max(baked_size(info)) >= SMALL_FROM_SIDE:
            small = addr + ".small.png"
            small_dst = os.path.join(art_out, small)
            small_hash = sha(h, SMALL_HALVINGS)
            try:
                if old.get(key, {}).get("small_hash") != small_hash or not os.path.exists(small_dst):
                    bake_svg(src, small_dst, info, os.path.join(content, "art", rel), SMALL_HALVINGS)
                    changed.append(key)
            except BakeError as e:
                errors.append(str(e))
                continue
            new[key].update({"small_hash": small_hash, "small_out": "art/" + small})
            entry["small"] = {"png": small, "halvings": SMALL_HALVINGS}
        sprites[addr] = entry

    figures = {}
    for rel in collect(snd_in, ".score"):
        src = os.path.join(snd_in, rel)
        key = "sound/" + rel
        data = open(src, "rb").read()
        h = sha(BAKE_VERSION, scorelib.ENGINE_VERSION, data)
        name = rel[:-6] + ".wav"
        dst = os.path.join(snd_out, name)
        try:
            if old.get(key, {}).get("hash") == h and os.path.exists(dst):
                figs = old[key]["info"]
            else:
                figs = bake_score(src, dst, os.path.join(content, "sound", rel))
                changed.append(key)
                figures[rel] = figs
        except BakeError as e:
            errors.append(str(e))
            continue
        new[key] = {"hash": h, "info": figs, "out": "sound/" + name}

    removed = []
    for key, ent in old.items():
        if key not in new and not any(e.startswith(os.path.join(content, key) + ":") for e in errors):
            for made in ("out", "small_out"):
                p = os.path.join(out, ent.get(made, ""))
                if ent.get(made) and os.path.exists(p):
                    os.remove(p)
            removed.append(key)
    # keep entries of failed files out of the stamp so they are retried
    os.makedirs(art_out, exist_ok=True)
    sj = os.path.join(art_out, "sprites.json")
    text = json.dumps(sprites, indent=1, sort_keys=True, ensure_ascii=False) + "\n"
    if not os.path.exists(sj) or open(sj, encoding="utf-8").read() != text:
        with open(sj + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(sj + ".tmp", sj)
    with open(stamp_path + ".tmp", "w") as f:
        json.dump({"version": BAKE_VERSION, "files": new}, f, indent=0, sort_keys=True)
    os.replace(stamp_path + ".tmp", stamp_path)

    for rel, figs in figures.items():
        extra = ""
        if "seam_jump" in figs:
            extra = (f", seam jump {figs['seam_jump']:.5f} (limit {figs['seam_jump_limit']:.5f})"
                     f", slope change {figs['seam_bend']:.5f} (limit {figs['seam_bend_limit']:.5f})")
        else:
            extra = f", edges {figs['first']:.4f}/{figs['last']:.4f}"
        print(f"sound {rel}: {figs['seconds']} s, peak {figs['peak_dbfs']} dBFS, "
              f"rms {figs['rms_dbfs']} dBFS{extra}")
    if changed or removed:
        n_art = sum(1 for c in changed if c.startswith("art/"))
        n_snd = sum(1 for c in changed if c.startswith("sound/"))
        print(f"bake: {n_art} pictures, {n_snd} sounds rebuilt, {len(removed)} removed; "
              f"{len(sprites)} sprites in sprites.json")
    for e in errors:
        print("bake: error: " + e, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/bin/bash
# Remakes the README's pictures by playing the game through its driver. Every picture starts from a fresh profile on
# the driver's fixed seed and clock, so the same build draws the same pictures.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
root=$(realpath "$here/../..")
(
  cd "$root"
  [[ -f build/release/build.ninja ]] || cmake --preset release
  cmake --build --preset release --target quillon-drive
)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Keeps a picture small: drops the alpha channel, rounds each colour to 64 levels and packs the rows unfiltered, which
# suits flat cartoon colours best.
squeeze() {
  python3 - "$1" "$2" <<'PY'
import struct, sys, zlib

source, target = sys.argv[1:]
data = open(source, "rb").read()
chunks, pos = {}, 8
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    chunks[kind] = chunks.get(kind, b"") + data[pos + 8:pos + 8 + length]
    pos += 12 + length
width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
assert depth == 8 and colour in (2, 6), "expected 8-bit RGB or RGBA"
n = 3 if colour == 2 else 4
stride = width * n
raw = zlib.decompress(chunks[b"IDAT"])
levels = bytes(round(round(v * 63 / 255) * 255 / 63) for v in range(256))
packed, prior = bytearray(), bytearray(stride)
for y in range(height):
    start = y * (stride + 1)
    kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
    for i in range(stride):
        left = row[i - n] if i >= n else 0
        if kind == 1:
            row[i] = (row[i] + left) & 255
        elif kind == 2:
            row[i] = (row[i] + prior[i]) & 255
        elif kind == 3:
            row[i] = (row[i] + ((left + prior[i]) >> 1)) & 255
        elif kind == 4:
            up, corner = prior[i], prior[i - n] if i >= n else 0
            guess = left + up - corner
            near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
            row[i] = (row[i] + near[2]) & 255
    rgb = bytearray(width * 3)
    for channel in range(3):
        rgb[channel::3] = row[channel::n]
    packed += b"\0" + bytes(rgb).translate(levels)
    prior = row

def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

with open(target, "wb") as png:
    png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
    png.write(chunk(b"IDAT", zlib.compress(bytes(packed), 9)) + chunk(b"IEND", b""))
PY
}

# Plays the driver commands on standard input, then keeps the frame on screen as docs/pictures/NAME.png.
picture() {
  local name=$1
  if ! { cat && echo "shot $scratch/$name.png"; } |
    "$root/build/release/quillon-drive" --size 540x960 >"$scratch/$name.json" 2>"$scratch/$name.log"; then
    echo "$name: the driver failed" >&2
    grep -v '^{"ok":true' "$scratch/$name.json" >&2 || tail -n 5 "$scratch/$name.log" >&2
    exit 1
  fi
  squeeze "$scratch/$name.png" "$here/$name.png"
  echo "$name.png: $(($(stat -c %s "$here/$name.png") / 1024)) KB"
}

# Stage 46 is the first of level 24: the home screen comes up with a week's sign-in, which is claimed.
home='set Level 46
launch
wait 4
press OnClaimClick
wait 3'

# A fresh install starts in play, and the hand shows the first move.
picture first <<<'launch
wait 3'

picture home <<<"$home"

# The second move of the stage's plan takes the bottom board's last screw away.
picture fall <<<"$home
press OnPlayClick
wait 4
hole 2
wait 0.3
hole 8
wait 0.8
hole 3
wait 0.3
hole 7
wait 0.45"

picture celebration <<<'launch
wait 3
solve
wait 4'

picture shop <<<"$home
press OnStoreClick
wait 2"

#!/usr/bin/env bash
# diodes.exe plays the Linux program's round under Wine (real keys and clicks
# with xdotool, every verdict read back through the clipboard), and its
# window after the right answer looks like the Linux one in a screenshot at
# the same moment: the same size, and each colour the program gives its
# window, headings and buttons over the same pixel rectangle. The pixels that
# differ are counted and drawn in SCREENSHOT_DIR/difference.png.
# Usage: looks_like_linux.sh linux/diodes diodes.exe SCREENSHOT_DIR
set -euo pipefail
linux=$1
windows=$2
shots=$3
here=$(dirname "$0")
mkdir -p "$shots"
bash "$here/../endtoend/play_a_round.sh" "$linux" "$shots/linux.png"
bash "$here/../endtoend/play_a_round.sh" "$windows" "$shots/windows.png"
source "$here/../../scripts/support.sh"

# The colours the program gives its window, headings and buttons: each must
# span the same rectangle in both windows and cover nearly the same pixels
# (glyphs drawn over a colour take some of them). The white of the lists and
# text boxes is not among them: it is the platform palette's, as are frames
# and scroll bars, and the glyphs come from two different rasterisers: those
# are counted, not compared.
convert "$shots/linux.png" -depth 8 ppm:"$work/linux.ppm"
convert "$shots/windows.png" -depth 8 ppm:"$work/windows.ppm"
python3 - "$work/linux.ppm" "$work/windows.ppm" <<'PYTHON' || fail "the windows differ"
import sys

def read(path):
    magic, width, height, depth, pixels = open(path, 'rb').read().split(maxsplit=4)
    assert magic == b'P6' and depth == b'255'
    return (int(width), int(height)), [pixels[i:i + 3] for i in range(0, len(pixels), 3)]

(linux_size, linux), (wine_size, wine) = read(sys.argv[1]), read(sys.argv[2])
assert linux_size == wine_size, f'the window is {wine_size} under Wine, {linux_size} on Linux'
width = linux_size[0]

def span(mask):
    where = [i for i, on in enumerate(mask) if on]
    if not where:
        return None
    xs, ys = [i % width for i in where], [i // width for i in where]
    return min(xs), min(ys), max(xs), max(ys)

ok = True
for name, colour in (('window', 'C0C0FF'), ('headings', 'FFC080'), ('check button', '00FF00'),
                     ('clear button', 'FF0000')):
    rgb = bytes.fromhex(colour)
    in_linux, in_wine = [p == rgb for p in linux], [p == rgb for p in wine]
    both = sum(a and b for a, b in zip(in_linux, in_wine))
    either = sum(a or b for a, b in zip(in_linux, in_wine))
    overlap = both / either if either else 0
    same = span(in_linux) == span(in_wine) and overlap >= 0.85
    ok &= same
    print(f"{name} #{colour}: rectangle {span(in_linux)} on Linux, {span(in_wine)} under Wine; "
          f"{sum(in_linux)} and {sum(in_wine)} pixels, {overlap:.0%} in the same places{'' if same else '  <- differs'}")
differing = sum(1 for a, b in zip(linux, wine) if max(abs(x - y) for x, y in zip(a, b)) > 25)
print(f'pixels that differ by more than 10%: {differing} of {len(linux)}')
sys.exit(0 if ok else 1)
PYTHON
compare -fuzz 10% "$shots/linux.png" "$shots/windows.png" "$shots/difference.png" 2>/dev/null || true

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "the round played under Wine as on Linux, and the window looks the same"

#!/usr/bin/env bash
# Renders the art kit: every SVG of content/Art to the PNG the game reads, at the size the SVG declares.
#   content/Art/Sprites/<Name>.svg -> content/Resources/Art/<Name>.png, with its texture asset
#                                     (content/Resources/Art/<Name>.asset.json: the picture's size) and its
#                                     sprite asset (content/Resources/Sprites/<Name>.asset.json: the whole
#                                     picture, centred, with the SVG's data-pixels-per-unit or 100 pixels in
#                                     a world unit)
#   content/Art/Splash/<Name>.svg  -> content/StreamingAssets/Splash/<Name>.png
# The PNGs are checked in, so building and playing need no SVG tool; content/Art/rendered.txt records the
# SHA-256 of each SVG that its PNG was rendered from, and a content test fails when an SVG no longer matches
# its record (run this script after changing one). Needs rsvg-convert (Debian's librsvg2-bin); building and
# playing do not, so scripts/setup.sh leaves it out.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v rsvg-convert >/dev/null; then
  echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
  exit 1
fi

art=content/Art
record="$art/rendered.txt"
mkdir -p content/Resources/Art content/Resources/Sprites content/StreamingAssets/Splash
{
  echo "# sha256 of the SVG, the SVG, the PNG rendered from it, its size (written by scripts/render-art.sh)"
  for svg in "$art"/Sprites/*.svg "$art"/Splash/*.svg; do
    name="$(basename "$svg" .svg)"
    # The size the SVG declares on its root element, in whole pixels.
    width="$(sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$svg" | head -n 1)"
    height="$(sed -n 's/.*<svg[^>]* height="\([0-9]*\)".*/\1/p' "$svg" | head -n 1)"
    if [ -z "$width" ] || [ -z "$height" ]; then echo "$svg: no width and height on <svg>" >&2; exit 1; fi
    ppu="$(sed -n 's/.*<svg[^>]* data-pixels-per-unit="\([0-9]*\)".*/\1/p' "$svg" | head -n 1)"
    case "$svg" in
      "$art"/Splash/*) png="content/StreamingAssets/Splash/$name.png" ;;
      *)
        png="content/Resources/Art/$name.png"
        printf '{"type": "Texture", "fields": {"width": %d, "height": %d}}\n' "$width" "$height" \
          > "content/Resources/Art/$name.asset.json"
        printf '{"type": "Sprite", "fields": {"texture": {"asset": "Art/%s"}, "rect": {"x": 0, "y": 0, "width": %d, "height": %d}, "pixelsPerUnit": %d}}\n' \
          "$name" "$width" "$height" "${ppu:-100}" > "content/Resources/Sprites/$name.asset.json"
        ;;
    esac
    rsvg-convert --width "$width" --height "$height" --format png --output "$png" "$svg"
    echo "$(sha256sum "$svg" | cut -d ' ' -f 1) ${svg#content/} ${png#content/} ${width}x${height}"
  done
} > "$record.new"
mv "$record.new" "$record"
echo "rendered $(grep -vc '^#' "$record") pictures"

#!/usr/bin/env bash
# Compares two folders of pictures from texture_views.sh, view by view: the
# pixels that differ at all, those that differ by more than 8/255 in some
# channel (a step one can see side by side), and the largest channel
# difference; a total line last.
# usage: texture_compare.sh BEFORE_FOLDER AFTER_FOLDER
set -u
before=$1 after=$2
printf '%-22s %9s %9s %7s\n' view differing ">8/255" peak
total=0 visible=0
for file in "$before"/*.png; do
    view=$(basename "$file" .png)
    other=$after/$view.png
    if [ ! -f "$other" ]; then printf '%-22s missing\n' "$view"; continue; fi
    differing=$(compare -metric AE "$file" "$other" null: 2>&1)
    beyond=$(compare -metric AE -fuzz 3.2% "$file" "$other" null: 2>&1)
    peak=$(compare -metric PAE "$file" "$other" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    printf '%-22s %9s %9s %7.3f\n' "$view" "$differing" "$beyond" "${peak:-0}"
    total=$((total + ${differing%.*})) visible=$((visible + ${beyond%.*}))
done
printf '%-22s %9s %9s\n' total "$total" "$visible"

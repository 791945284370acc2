# Image measures for the screenshot tests, on top of ImageMagick. Every
# measure works on a region given as WxH+X+Y and prints a number in 0..1.
# The expect_* helpers set FAILED=1 and print a line when a check fails.

# fraction_near IMAGE REGION COLOUR FUZZ: share of pixels within FUZZ of COLOUR.
fraction_near() {
    convert "$1" -crop "$2" +repage -alpha set -fuzz "$4" -transparent "$3" -alpha extract \
        -format "%[fx:1-mean]" info:
}

# fraction_where IMAGE REGION EXPRESSION: share of pixels for which the fx
# expression (r, g, b in 0..1) holds.
fraction_where() {
    convert "$1" -crop "$2" +repage -alpha off -fx "($3) ? 1 : 0" -format "%[fx:mean]" info:
}

# deviation IMAGE REGION: standard deviation of the grey level.
deviation() {
    convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:standard_deviation]" info:
}

# crop IMAGE REGION NAME: the region as its own picture in the work folder
# (ImageMagick's policy forbids reading pipes).
crop() {
    convert "$1" -crop "$2" +repage -alpha off "$work/$3.png"
    echo "$work/$3.png"
}

# fraction_differing A B REGION FUZZ: share of pixels that differ by more than FUZZ.
fraction_differing() {
    local a b count area
    a=$(crop "$1" "$3" first) b=$(crop "$2" "$3" second)
    count=$(compare -metric AE -fuzz "$4" "$a" "$b" null: 2>&1)
    area=$(convert "$a" -format "%[fx:w*h]" info:)
    awk -v c="${count%% *}" -v a="$area" 'BEGIN { printf "%.6f\n", c / a }'
}

# fraction_changed_to BEFORE AFTER REGION COLOUR FUZZ: share of pixels that
# changed from BEFORE and show COLOUR in AFTER.
fraction_changed_to() {
    local a b
    a=$(crop "$1" "$3" first) b=$(crop "$2" "$3" second)
    convert "$a" "$b" -fx "(abs(u.r-v.r)+abs(u.g-v.g)+abs(u.b-v.b) > 0.06) ? 1 : 0" "$work/changed.png"
    convert "$b" -alpha set -fuzz "$5" -transparent "$4" -alpha extract -negate "$work/colour.png"
    convert "$work/changed.png" "$work/colour.png" -compose multiply -composite -format "%[fx:mean]" info:
}

# fraction_darker DARK BRIGHT REGION STEP: share of pixels whose grey level in
# DARK lies more than STEP below the one in BRIGHT.
fraction_darker() {
    local dark bright
    dark=$(crop "$1" "$3" first) bright=$(crop "$2" "$3" second)
    convert "$bright" "$dark" -fx "((u.r+u.g+u.b)-(v.r+v.g+v.b))/3 > $4 ? 1 : 0" -format "%[fx:mean]" info:
}

expect_at_least() {
    if awk -v v="$2" -v t="$3" 'BEGIN { exit !(v >= t) }'; then echo "ok   $1: $2 >= $3"
    else echo "FAIL $1: $2 < $3"; FAILED=1; fi
}

expect_at_most() {
    if awk -v v="$2" -v t="$3" 'BEGIN { exit !(v <= t) }'; then echo "ok   $1: $2 <= $3"
    else echo "FAIL $1: $2 > $3"; FAILED=1; fi
}

// The 4:3 pictures fitted to the window: see screen_shape.h.
#include "render/screen_shape.h"

#include <algorithm>

FrustumExtent frameFrustumExtent(float aspect) {
    constexpr float fourByThree = 0.75f;
    if (!(aspect > 0.0f)) return {};
    if (aspect >= fourByThree) return {1.0f, aspect};
    return {fourByThree / aspect, fourByThree};
}

HudScale hudScale(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // The loading picture's own measure: 1 exactly at 4:3.
    const float a = static_cast<float>(height * 4) / static_cast<float>(width * 3);
    if (a == 1.0f) return {};
    return {std::min(1.0f, a), std::min(1.0f, 1.0f / a)};
}

HudPoint placeOnHud(const HudScale& scale, const HudAnchor& anchor, float x, float y) {
    return {anchor.x + (x - anchor.x) * scale.x, anchor.y + (y - anchor.y) * scale.y};
}

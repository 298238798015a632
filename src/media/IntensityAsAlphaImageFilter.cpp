/*
 * Walks every pixel in place, replacing it with white whose alpha is the channel mean.
 */
#include "media/IntensityAsAlphaImageFilter.h"

#include "media/Image.h"

#include <algorithm>

void IntensityAsAlphaImageFilter::apply(Image* image) {
    if (!image) return;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            const Color c = image->getPixel(x, y);
            // Grey (128,128,128) sums to 384, giving 384 * 255 / 765 = 128.
            const int alpha = std::min(255, (c.r + c.g + c.b) * 255 / 765);
            image->setPixel(x, y, Color(255, 255, 255, static_cast<std::uint8_t>(alpha)));
        }
}

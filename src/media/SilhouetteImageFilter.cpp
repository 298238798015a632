#include "media/SilhouetteImageFilter.h"

#include "media/Image.h"

void SilhouetteImageFilter::apply(Image* image) {
    if (!image) return;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            const Color c = image->getPixel(x, y);
            if (c.a != 0) image->setPixel(x, y, Color(255, 255, 255, c.a));
        }
}

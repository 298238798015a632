/*
 * Sizes the widget from its picture, or to zero with noSize or no picture. Draws the picture
 * tinted by its colour.
 */
#include "gui/ImageWidget.h"

#include "media/Graphics.h"
#include "media/Texture.h"

ImageWidget::ImageWidget(Texture* image, int x, int y, bool noSize)
    : Widget(
          WidgetRect{x, y, 0, noSize || !image ? 0 : image->imageWidth(), noSize || !image ? 0 : image->imageHeight()}),
      image_(image) {}

void ImageWidget::draw(Graphics* g, ScreenBase* /*screen*/) {
    if (image_) g->drawImage(0, 0, image_, colour_);
}

#include "menus/BranchWidget.h"

#include "media/Color.h"
#include "media/Graphics.h"
#include "media/Texture.h"

#include <algorithm>
#include <cstdlib>

BranchWidget::BranchWidget(std::vector<Texture*> images, std::vector<BranchPoint> points, float progress)
    : images_(std::move(images)), points_(std::move(points)) {
    for (int i = 0; i < TURNS; ++i) {
        angles_[static_cast<std::size_t>(i)] = std::rand() % 360;
        scales_[static_cast<std::size_t>(i)] = static_cast<float>(20 + std::rand() % 80) * 0.01f;
    }
    setProgress(progress);
}

void BranchWidget::setProgress(float progress) {
    // Statistics come from the save file: a negative figure grows nothing.
    const float share = std::clamp(progress, 0.0f, 1.0f);
    visibleCount_ = static_cast<int>(static_cast<float>(points_.size()) * share);
}

void BranchWidget::draw(Graphics* g, ScreenBase* /*screen*/) {
    if (images_.empty()) return;
    for (int i = 0; i < visibleCount_; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Texture* image = images_[at % images_.size()];
        if (!image) continue;
        const int w = image->imageWidth();
        const int h = image->imageHeight();
        const BranchPoint& point = points_[at];
        const float scale = scales_[at % TURNS];
        // Turned about the element's centre, then scaled from its turned top-left corner.
        g->pushMatrix();
        g->translate(static_cast<float>(point.x), static_cast<float>(point.y));
        g->rotate(static_cast<float>(angles_[at % TURNS]), 0, 0, 1);
        g->translate(static_cast<float>(-w / 2), static_cast<float>(-h / 2));
        g->scale(scale, scale);
        g->drawImage(0, 0, image, Color::white());
        g->popMatrix();
    }
}

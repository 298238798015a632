/*
 * Builds a drawable font from a BMFont file. FontData parses the metrics, and loadPages turns
 * every page file into a GLTexture, taking a prefetched decoded picture when one is waiting and
 * decoding the file otherwise. Each page file gets exactly one texture slot, a placeholder when
 * the file is missing or broken, so glyph page indices stay aligned with pages_. drawText walks
 * the bytes, adds kerning between neighbouring glyphs, and draws each glyph's region of its page.
 */
#include "media/AngelFont.h"

#include "media/GLTexture.h"
#include "media/Graphics.h"
#include "media/IntensityAsAlphaImageFilter.h"
#include "media/PictureDecoder.h"
#include "media/PicturePrefetch.h"
#include "media/SDLSurfaceImage.h"
#include "platform/ContentResolver.h"
#include "platform/Log.h"

#include <SDL.h>

namespace {

// Glyph pages saved with one channel: their grey level becomes the alpha.
IntensityAsAlphaImageFilter& greyPageFilter() {
    static IntensityAsAlphaImageFilter filter;
    return filter;
}

}  // namespace

AngelFont::AngelFont(const ContentResolver& resolver, const std::string& path) : path_(path) {
    if (!data_.load(resolver, path)) {
        // Resetting drops anything read before the failure, so the font is empty and loads no
        // pages.
        data_ = FontData();
        return;
    }
    lineHeight_ = data_.lineHeight();
    loadPages(resolver);
}

AngelFont::AngelFont(FontData data) : data_(std::move(data)) { lineHeight_ = data_.lineHeight(); }

AngelFont::~AngelFont() = default;

void AngelFont::loadPages(const ContentResolver& resolver) {
    for (const std::string& file : data_.pageFiles()) {
        const std::string pagePath = data_.folder() + file;
        const auto resolved = resolver.resolve(pagePath);
        if (!resolved) {
            Log::error(path_ + ": page " + pagePath + ": " + ContentResolver::missingReason(pagePath, "picture"));
            // A placeholder keeps the slot, so later pages keep their indices.
            pages_.push_back(std::make_unique<GLTexture>(std::make_unique<SDLSurfaceImage>(), nullptr));
            continue;
        }
        // A broken page is named by the decoder and drawn as a placeholder.
        SDL_Surface* decoded = nullptr;
        if (std::optional<PreparedPicture> taken = PicturePrefetch::take(pagePath, true)) {
            taken->report();
            decoded = taken->release();
        } else {
            decoded = PictureDecoder::decode(*resolved, pagePath);
        }
        auto image = std::make_unique<SDLSurfaceImage>(decoded);
        if (!image->surface()) {
            pages_.push_back(std::make_unique<GLTexture>(std::move(image), nullptr));
            continue;
        }
        // One-channel, 8-bit pages get the shared filter; other pages are used as they are.
        ImageFilter* filter = image->surface()->format->BitsPerPixel == 8 ? &greyPageFilter() : nullptr;
        pages_.push_back(std::make_unique<GLTexture>(std::move(image), filter));
    }
}

Texture* AngelFont::page(int index) const {
    return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index].get() : nullptr;
}

int AngelFont::getTextWidth(const std::string& text) { return data_.textWidth(text); }

void AngelFont::drawText(Graphics* g, int x, int y, const std::string& text, Color color) {
    if (!g) return;
    g->enableBlending(true);
    int pen = 0;
    int line = 0;
    int previous = -1;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // A carriage return draws nothing and only breaks the kerning chain.
        if (b == '\r') {
            previous = -1;
        } else if (b == '\n') {
            line += lineHeight_;
            pen = 0;
            previous = -1;
        } else if (data_.hasGlyph(b)) {
            const GlyphInfo& glyph = data_.glyph(b);
            // The kerning for a pair is looked up in the previous glyph's row.
            if (previous >= 0) pen += data_.glyph(static_cast<unsigned char>(previous)).kerning[b];
            if (Texture* texture = page(glyph.page)) {
                const Rect source(static_cast<float>(glyph.x), static_cast<float>(glyph.y),
                                  static_cast<float>(glyph.x + glyph.width),
                                  static_cast<float>(glyph.y + glyph.height));
                g->drawImageRegion(x + pen, y + line + glyph.yoffset, texture, source, color);
            }
            previous = b;
            // The pen moves by xadvance minus xoffset, the same step FontData::textWidth sums, so
            // measured and drawn widths agree.
            pen += glyph.xadvance - glyph.xoffset;
        } else {
            // A byte without a glyph draws nothing, does not move the pen, and breaks kerning.
            previous = -1;
        }
    }
}

void AngelFont::reload() {
    for (auto& page : pages_) page->reload();
}

void AngelFont::unload() {
    for (auto& page : pages_) page->unload();
}

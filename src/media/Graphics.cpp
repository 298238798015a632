/*
 * Default forms of the compound draws, each turned into a primitive the renderer supplies:
 * drawImageRegion into drawImageStretched at the source's size, the frame draws into
 * drawImageRegion, the outlines into their Region forms over the whole picture, and the mesh into
 * one drawImageQuad per pair of neighbouring rows. The whole-picture and frame draws return early
 * for a null or not ready texture.
 */
#include "media/Graphics.h"

#include "media/Texture.h"

// A texture not yet uploaded draws nothing: its size would wait for its decoding.
void Graphics::drawImage(int x, int y, Texture* texture, Color color) {
    if (!texture || !texture->isReady()) return;
    drawImageRegion(x, y, texture,
                    Rect(0, 0, static_cast<float>(texture->imageWidth()), static_cast<float>(texture->imageHeight())),
                    color);
}

void Graphics::drawImageRegion(int x, int y, Texture* texture, const Rect& source, Color color) {
    // Drawn at the source rectangle's own size, so a region is never scaled; its float width and
    // height are truncated to whole pixels.
    drawImageStretched(x, y, static_cast<int>(source.width()), static_cast<int>(source.height()), texture, source,
                       color);
}

// A frame is drawn one pixel narrower than W/n: the source rectangle's far edge
// is inclusive in the numbers but exclusive in the width.
void Graphics::drawImageFrameH(int x, int y, int frames, int index, Texture* texture, Color color) {
    if (!texture || !texture->isReady() || frames <= 0) return;
    const int w = texture->imageWidth();
    const int h = texture->imageHeight();
    // Multiplying before dividing splits the width evenly: 10 pixels in 3 frames give columns 0 to
    // 2, 3 to 5 and 6 to 9, the last frame one wider.
    drawImageRegion(x, y, texture,
                    Rect(static_cast<float>(index * w / frames), 0, static_cast<float>((index + 1) * w / frames - 1),
                         static_cast<float>(h - 1)),
                    color);
}

void Graphics::drawImageFrameV(int x, int y, int frames, int index, Texture* texture, Color color) {
    if (!texture || !texture->isReady() || frames <= 0) return;
    const int w = texture->imageWidth();
    const int h = texture->imageHeight();
    drawImageRegion(x, y, texture,
                    Rect(0, static_cast<float>(index * h / frames), static_cast<float>(w - 1),
                         static_cast<float>((index + 1) * h / frames - 1)),
                    color);
}

void Graphics::drawOutline(int x, int y, Texture* texture, Color color, int thickness, float alphaRef) {
    if (!texture || !texture->isReady()) return;
    drawOutlineRegion(
        x, y, texture, color, thickness, alphaRef, texture->imageWidth(), texture->imageHeight(),
        Rect(0, 0, static_cast<float>(texture->imageWidth()), static_cast<float>(texture->imageHeight())));
}

void Graphics::drawTexturedOutline(int x, int y, Texture* texture, Texture* outline, int thickness, float alphaRef) {
    if (!texture || !texture->isReady()) return;
    drawTexturedOutlineRegion(
        x, y, texture, outline, thickness, alphaRef, texture->imageWidth(), texture->imageHeight(),
        Rect(0, 0, static_cast<float>(texture->imageWidth()), static_cast<float>(texture->imageHeight())));
}

void Graphics::drawImageMesh(Texture* texture, const std::vector<MeshRow>& rows, float sourceX1, float sourceX2,
                             Color color) {
    // Written as k + 1 < size so an empty or one-row mesh draws nothing, where size - 1 would wrap
    // for an empty vector; four rows give three quads.
    for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
        const MeshRow& top = rows[k];
        const MeshRow& bottom = rows[k + 1];
        drawImageQuad(texture, top.left, top.right, bottom.right, bottom.left,
                      Rect(sourceX1, top.sourceY, sourceX2, bottom.sourceY), color);
    }
}

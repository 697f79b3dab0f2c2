/*
 * Copies an SDL surface of another pixel layout into tightly packed RGBA rows and releases the
 * surface afterwards.
 */
#include "engine/render/bitmap.h"

#include <SDL_surface.h>

namespace cinder {

Bitmap Bitmap::Take(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap bitmap{surface->w, surface->h, std::vector<uint8_t>(static_cast<size_t>(surface->w) * surface->h * 4)};
    // RGBA32 names the order of bytes in memory, so red comes first on any endianness.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace cinder

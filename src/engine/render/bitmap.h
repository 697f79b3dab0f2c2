#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace cinder {

// Red, green, blue and alpha bytes, not premultiplied, from the top row down.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    // Frees the surface. Null gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

}  // namespace cinder

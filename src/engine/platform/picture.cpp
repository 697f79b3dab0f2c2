/*
 * Reads the frame back from GL, turns it the right way up and writes it through SDL_image. The
 * window's GL context has to be current.
 */
#include "engine/platform/picture.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/base/screen.h"

namespace cinder {

void SaveWindowPicture(const std::string& path) {
    const auto width = static_cast<int>(Screen::WindowPixels().x);
    const auto height = static_cast<int>(Screen::WindowPixels().y);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    // At four bytes a pixel, rows of any width fit GL's default alignment of 4, so they follow
    // each other without padding.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // GL's rows run upwards.
    const auto row = [&](int y) { return pixels.begin() + static_cast<ptrdiff_t>(y) * width; };
    // Of 5 rows, 0 changes places with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));

    // Without alpha: what blending left there is not how the window looks.
    constexpr SDL_PixelFormatEnum FORMAT =
        SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBX8888;
    // The surface borrows the pixels without copying them, so the vector has to outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, FORMAT), SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{} could not be written: {}", path, SDL_GetError()));
    }
}

}  // namespace cinder

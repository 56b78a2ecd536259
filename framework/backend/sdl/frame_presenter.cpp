#include "framework/backend/sdl/frame_presenter.h"

#include <SDL.h>

#include "framework/backend/sdl/frame_copy.h"

namespace fw::sdl {

namespace {

class WindowSurfacePresenter : public FramePresenter {
 public:
  explicit WindowSurfacePresenter(SDL_Window* window) : window_(window) {}

  bool Present(const PixelBuffer& frame) override {
    // Asked for each time: SDL makes the surface anew when the window has changed.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || SDL_LockSurface(surface) != 0) return false;
    const bool copied = CopyFrame(frame, *surface);
    SDL_UnlockSurface(surface);
    return copied && SDL_UpdateWindowSurface(window_) == 0;
  }

 private:
  SDL_Window* window_;
};

// The frame goes into a streaming texture of its own size, which the renderer copies to the
// window at that size: nearest scaling (SDL's default) at exactly 1:1, and no blending, since the
// frame has no alpha.
class RendererPresenter : public FramePresenter {
 public:
  explicit RendererPresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~RendererPresenter() override {
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
  }
  RendererPresenter(const RendererPresenter&) = delete;
  RendererPresenter& operator=(const RendererPresenter&) = delete;

  bool MakeTexture(int width, int height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    textureWidth_ = width;
    textureHeight_ = height;
    return texture_ != nullptr;
  }

  bool Present(const PixelBuffer& frame) override {
    const bool sameSize = frame.width == textureWidth_ && frame.height == textureHeight_;
    const SDL_Rect whole{0, 0, frame.width, frame.height};
    if ((!sameSize && !MakeTexture(frame.width, frame.height)) ||
        SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(), FramePitch(frame)) != 0 ||
        SDL_RenderClear(renderer_) != 0 ||
        SDL_RenderCopy(renderer_, texture_, nullptr, &whole) != 0) {
      return false;
    }
    SDL_RenderPresent(renderer_);
    return true;
  }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
};

// SDL's choice of renderer: OpenGL wherever the display has a visual for it (16, 24 and 30 bits
// alike), else SDL's software one, which knows fewer kinds of pixels. The texture is made now, so
// that a display that cannot show our frames says so at once.
std::unique_ptr<FramePresenter> MakeRendererPresenter(SDL_Window* window, int width, int height) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return nullptr;
  auto presenter = std::make_unique<RendererPresenter>(renderer);
  if (!presenter->MakeTexture(width, height)) return nullptr;
  return presenter;
}

}  // namespace

std::unique_ptr<FramePresenter> ChooseFramePresenter(SDL_Window* window, int width, int height) {
  // Left to itself, SDL would make the window's surface out of a renderer too.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_GetWindowSurface(window)) return std::make_unique<WindowSurfacePresenter>(window);
  return MakeRendererPresenter(window, width, height);
}

}  // namespace fw::sdl

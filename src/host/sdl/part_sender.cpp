// SPDX-License-Identifier: MIT
#include "host/sdl/part_sender.h"

#if MORVANE_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

#include "host/sdl/window_system.h"

namespace desktop {

#if MORVANE_HAVE_X11

// Once a window: its visual and depth (one round trip), a graphics context, and whether the
// surface's pixels are the visual's own, as SDL makes them.
bool PartSender::attach(SDL_Window* window, SDL_Surface* surface) {
    forget();
    attached = window;
    const X11Window x11 = x11WindowOf(window);
    if (x11.display == nullptr) return false;
    Display* connection = x11.display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection, x11.window, &attributes)) return false;
    const SDL_PixelFormat& format = *surface->format;
    const Visual& shown = *attributes.visual;
    if (format.BytesPerPixel != 4 || (attributes.depth != 24 && attributes.depth != 32) ||
        shown.red_mask != format.Rmask || shown.green_mask != format.Gmask ||
        shown.blue_mask != format.Bmask)
        return false;
    GC graphics = XCreateGC(connection, x11.window, 0, nullptr);
    if (!graphics) return false;
    display = connection;
    visual = attributes.visual;
    context = graphics;
    drawable = x11.window;
    depth = attributes.depth;
    usable = true;
    return true;
}

bool PartSender::send(SDL_Window* window, SDL_Surface* surface, const SDL_Rect& part) {
    if (window != attached && !attach(window, surface)) return false;
    if (!usable || part.w <= 0 || part.h <= 0) return usable;
    Display* connection = static_cast<Display*>(display);
    // The image only describes the surface's pixels; it neither copies nor owns them.
    XImage* image = XCreateImage(
        connection, static_cast<Visual*>(visual), static_cast<unsigned>(depth), ZPixmap, 0,
        static_cast<char*>(surface->pixels), static_cast<unsigned>(surface->w),
        static_cast<unsigned>(surface->h), 32, surface->pitch);
    if (!image) return false;
    image->byte_order = SDL_BYTEORDER == SDL_BIG_ENDIAN ? MSBFirst : LSBFirst;
    XPutImage(connection, drawable, static_cast<GC>(context), image, part.x, part.y, part.x, part.y,
              static_cast<unsigned>(part.w), static_cast<unsigned>(part.h));
    image->data = nullptr;
    XDestroyImage(image);
    // The pixels are in Xlib's buffer or on their way: the surface may change from here on.
    XFlush(connection);
    return true;
}

void PartSender::forget() {
    if (context) XFreeGC(static_cast<Display*>(display), static_cast<GC>(context));
    attached = nullptr;
    usable = false;
    display = visual = context = nullptr;
    drawable = 0;
    depth = 0;
}

#else

bool PartSender::attach(SDL_Window*, SDL_Surface*) { return false; }
bool PartSender::send(SDL_Window*, SDL_Surface*, const SDL_Rect&) { return false; }
void PartSender::forget() {}

#endif

}  // namespace desktop

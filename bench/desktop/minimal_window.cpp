// SPDX-License-Identifier: MIT
// The limit the desktop window is measured against: the least an SDL2 program does to show a
// window of the game's size (WIDTH x HEIGHT, default 240 x 320), with the same framebuffer
// renderer as the game, one black picture, and then nothing but waiting for the close button;
// a resize fills the window anew, the least a window that follows its size does.
//   minimal-window [WIDTH HEIGHT]
#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const int width = argc == 3 ? std::atoi(argv[1]) : 240;
    const int height = argc == 3 ? std::atoi(argv[2]) : 320;
    if (width <= 0 || height <= 0) return 2;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("minimal", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                         SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) break;
        if (event.type != SDL_WINDOWEVENT) continue;
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) break;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
